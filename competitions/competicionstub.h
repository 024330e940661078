// CCompeticionStub: the light competition that stands for a league division of a country whose
// competitions are not played. It keeps the league's id, names and descriptor and the division's
// clubs as a plain list, plays no matches and is finished on every date, but at the season change
// it still ranks its clubs, exchanges them with the division below and hands its strongest clubs
// to the continental qualifier lists. The variants of the divisions played in groups (Segunda B,
// Tercera, Serie C1) and the Argentine second division with its two zones are in
// competicionstubgrupos.h.
#pragma once
#include <cstdint>

#include "competitions/competicionsinpartidos.h"
#include "competitions/listaids.h"

struct CInfoLiga;
struct CNombresCompeticion;

class CCompeticionStub : public CCompeticionSinPartidos {
public:
    // The league's id; its descriptor and names come from the league tables. The lists are empty.
    explicit CCompeticionStub(const int32_t& id);

    // The stub of a league id, of its own class (a division played in groups, the Argentine
    // second division, or a division of one roster); null for an id that is no league or when
    // memory runs out.
    static CCompeticionStub* Crear(int32_t id);

    // Saved record: "CSTUB" and 0x1A, then the roster, the second further list and the first
    // further list, each as a u16 count and u16 ids.
    static constexpr char kEtiqueta[] = "CSTUB";
    static constexpr int kBytesEtiqueta = 6;  // the five letters and 0x1A

    CListaIds& GetEquipos() { return m_aEquipos; }
    CListaIds& GetLista2() { return m_aLista2; }  // the first further list
    CListaIds& GetLista3() { return m_aLista3; }  // the second further list

    // The stub's start-up rosters: when the flag is non-zero each roster becomes the division's
    // fixed initial list; the defaults do nothing. Both answer true.
    virtual bool CargarPlantilla(int bCargar);
    virtual bool CargarPlantillaGrupos(int bCargar);

    // Runs the division's season change (ranking, exchange with the division below, qualifiers)
    // when the flag is set, nothing otherwise; true.
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    uint16_t SetNumeroFichero(uint16_t numero) override;
    int GetNumEquipos() override;              // the roster's count
    uint16_t GetEquipo(int indice) override;   // the roster's id; 0 outside it
    bool EsParticipante(uint32_t equipo) override;
    KLB_RESPUESTAS_GRUPOS
    bool EsPaisExtranjero(uint32_t pais) override;
    // Start-up: the fixed initial roster (CargarPlantilla(1)).
    bool EstaLista() override;
    bool TerminadaEn(const CNXDate& fecha) override;  // true for every date
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;  // true, does nothing

    // The first and the last match dates of the top leagues of the active countries (Spain, Italy,
    // England, Argentina, France, Germany); the zero date when none of them is active.
    static CNXDate& FechaPrimeraLigas(CNXDate& fecha);
    static CNXDate& FechaUltimaLigas(CNXDate& fecha);

    // ---- The season change's steps ----

    // Ranks the roster by squad average plus a draw of Azar(20) per club (in roster order), the
    // highest first.
    void OrdenarPorFuerza();
    // Ranks the Argentine roster by the two-season average of points per match x 1000 (0 for a
    // club without data); every club of the averages table takes one generator value.
    void OrdenarPorPromedio();
    // Exchanges the last k clubs of the upper division with the first k of the lower one. The
    // champions' cup holder never goes down: he leaves the relegation places for the place just
    // above them and then heads the division. The promoted clubs end the upper list in reverse
    // order; the relegated ones head the lower list. k is cut to the sizes of both lists.
    static void AscensoDescenso(CListaIds& superior, CListaIds& inferior, int k);
    // The same exchange without the holder's protection.
    static void Intercambiar(CListaIds& superior, CListaIds& inferior, int k);

protected:
    // The lists of the base record, in record order after the tag.
    bool GuardarListas(CNXOutputStream& fichero, const char* etiqueta, CListaIds* const* listas, int n);
    bool CargarListas(CNXInputStream& fichero, const char* etiqueta, CListaIds* const* listas, int n);
    // The roster becomes exactly the league's fixed list (group 0), even when the start-up runs a
    // second time. Answers true.
    bool PonerPlantillaFija();

    const CInfoLiga* m_pInfo;              // the league's id, country and descriptor
    const CNombresCompeticion* m_pNombres; // the league's name texts
    CListaIds m_aEquipos;                  // the division's clubs, in rank order after a season
    CListaIds m_aLista2;                   // further lists, written and read with the record
    CListaIds m_aLista3;

private:
    void EjecutarCambioTemporada();
};

// A division of one roster with its fixed initial clubs.
class CStubLiga : public CCompeticionStub {
public:
    using CCompeticionStub::CCompeticionStub;
    bool CargarPlantilla(int bCargar) override;
};
