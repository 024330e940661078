// CCompeticionStub: the light competition that stands for a league division of a country whose
// competitions are not played. It keeps the league's id, names and descriptor and the division's
// clubs as a plain list, plays no matches and is finished on every date.
#pragma once
#include <cstdint>

#include "competitions/competicion.h"
#include "competitions/listaids.h"

struct CInfoLiga;
struct CNombresCompeticion;

class CCompeticionStub : public CCompeticion {
public:
    // The league's id; its descriptor and names come from the league tables.
    explicit CCompeticionStub(const int32_t& id);

    // Saved record: "CSTUB" and 0x1A, then the entrants, the third list and the second list, each
    // as a u16 count and u16 ids.
    static constexpr char kEtiqueta[] = "CSTUB";

    CListaIds& GetEquipos() { return m_aEquipos; }
    CListaIds& GetLista2() { return m_aLista2; }
    CListaIds& GetLista3() { return m_aLista3; }

    // The stub's start-up rosters: append the division's fixed initial clubs when the flag is
    // non-zero; the defaults do nothing and answer true.
    virtual bool CargarPlantilla(int bCargar);
    virtual bool CargarPlantillaGrupos(int bCargar);

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const CDescriptorCompeticion& GetDescriptor() const override;
    char* GetNombre(char* buffer, int tam) override;
    const char* GetTextoNombre() override;
    char* GetNombreCorto(char* buffer, int tam) override;
    const char* GetTextoNombreCorto() override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    uint16_t SetNumeroFichero(uint16_t numero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override;
    int GetNumEquipos() override;
    uint16_t GetEquipo(int indice) override;
    bool EsParticipante(uint32_t equipo) override;
    int GetNumGrupos() override;
    int GetNumEquiposGrupo(int grupo) override;
    uint16_t GetEquipoGrupo(int grupo, int indice) override;
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override;
    bool JuegaEnCalendario(uint32_t equipo) override;
    const char* GetTextoNivelObjetivo(int nivel) override;
    bool EsPaisExtranjero(uint32_t pais) override;
    bool EstaLista() override;
    bool LeerActualizacion() override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    bool TerminadaEn(const CNXDate& fecha) override;
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    int GetPuestoActual(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;
    int GetPartidosJugados(uint32_t equipo) override;
    int GetPartidosGanados(uint32_t equipo) override;
    int GetPartidosEmpatados(uint32_t equipo) override;
    int GetPartidosPerdidos(uint32_t equipo) override;
    int GetGolesFavor(uint32_t equipo) override;
    int GetGolesContra(uint32_t equipo) override;
    void AlAmonestar(CJugador* pJugador) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;

    // The first and the last match dates of the top leagues of the active countries (Spain, Italy,
    // England, Argentina, France, Germany); the zero date when none of them is active.
    static CNXDate& FechaPrimeraLigas(CNXDate& fecha);
    static CNXDate& FechaUltimaLigas(CNXDate& fecha);

protected:
    const CInfoLiga* m_pInfo;              // the league's id, country and descriptor
    const CNombresCompeticion* m_pNombres; // the league's name texts
    CListaIds m_aEquipos;                  // the division's clubs
    CListaIds m_aLista2;                   // further lists, written and read with the record
    CListaIds m_aLista3;
};
