// CCompeticionGrupos: a competition made of member competitions, its groups. To the rest of the game
// it is one competition: every operation goes to the member that holds the group, team or index
// asked about, or sums or combines the members' answers, or asks the first member for what all
// members share. Its names are its name texts, by default its entry in the names table.
#pragma once
#include <cstdint>

#include "competitions/competicion.h"
#include "competitions/nombrescompeticion.h"

class CCompeticionGrupos : public CCompeticion {
public:
    // Runs the root constructor; no member yet (the concrete class creates them).
    explicit CCompeticionGrupos(const int32_t& id);
    // Releases the three lists; the concrete class deletes the members first.
    ~CCompeticionGrupos() override;

    // Appends a member (owned by the concrete class) with its result word and flag cleared.
    void AnadirMiembro(CCompeticion* pMiembro);
    // Deletes every member and empties the three lists.
    void BorrarMiembros();
    int GetNumMiembros() const { return m_aMiembros.GetNum(); }
    CCompeticion* GetMiembro(int i) const { return i >= 0 && i < m_aMiembros.GetNum() ? m_aMiembros[i] : nullptr; }
    // Index of the member whose date is being processed; -1 outside ProcesarFecha.
    int GetMiembroActual() const { return m_nMiembroActual; }

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const char* GetTextoNombre() override { return NombreDeTabla(GetId()); }
    const char* GetTextoNombreCorto() override { return NombreCortoDeTabla(GetId()); }
    char* GetNombre(char* buffer, int tam) override { return CopiarNombre(GetTextoNombre(), buffer, tam); }
    char* GetNombreCorto(char* buffer, int tam) override { return CopiarNombre(GetTextoNombreCorto(), buffer, tam); }
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t n, const CNXDate& fecha, char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_GRUPOS
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override;
    uint16_t GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano) override;
    bool JuegaEnCalendario(uint32_t equipo) override;
    KLB_RESPUESTAS_FECHAS
    int GetLimiteExtranjerosPlantilla() override;
    const char* GetTextoLimitePlantilla() override;
    int GetLimiteExtranjerosAlineacion() override;
    const char* GetTextoLimiteAlineacion() override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    bool EsPaisExtranjero(uint32_t pais) override;
    bool LeerActualizacion() override;
    KLB_RESPUESTAS_DIA
    bool ObjetivoFallado(uint32_t equipo) override;
    int ValorResultado(int categoria, int categoriaRival, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int tipo) override;
    bool TieneJornadas(int grupo) override;
    int GetNumJornadas(int grupo) override;
    KLB_RESPUESTAS_JORNADAS
    int GetJornadaDeFecha(int grupo, const CNXDate& fecha) override;
    bool JornadaJugada(int grupo, int jornada) override;
    bool HayJornadaJugada(int grupo) override;
    KLB_RESPUESTAS_CIFRAS
    int GetRondasSuperadas(uint32_t equipo) override;
    KLB_RESPUESTAS_MEJORES
    uint16_t GetMejorEquipoAnual(int grupo, int ano) override;
    int GetConstante1() override;
    int GetConstante2() override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t n) override;
    void AnadirEstado(char* texto, int32_t n1, int32_t n2) override;
    void NotificarValor(int32_t valor) override;
    CPaginaCompeticion* CrearPaginaPrincipal(int grupo) override;
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;
    bool EsLiga(int grupo) override;
    KLB_RESPUESTAS_IMAGENES

    // The interval words of a group's member (the plural form answers the singular word).
    virtual const char* GetTextoIntervaloGrupo(int grupo);
    virtual const char* GetTextoIntervaloPluralGrupo(int grupo);
    virtual const char* GetTextoIntervaloArticuloGrupo(int grupo);
    virtual const char* GetTextoIntervaloArticuloPluralGrupo(int grupo);

protected:
    // The member that holds group g and g's index inside it; a group beyond the total goes to
    // member 0 as its group 0. Null without members.
    CCompeticion* MiembroDeGrupo(int grupo, int& grupoMiembro) const;
    // The member holding the team's group and that group; null (group -1) when in none.
    CCompeticion* MiembroDeEquipo(uint32_t equipo, int& grupoMiembro);
    // The first member for which the team is an entrant.
    CCompeticion* MiembroParticipante(uint32_t equipo) const;
    CCompeticion* Primero() const { return GetMiembro(0); }
    // A picture of the member holding the group.
    const char* ImagenDeGrupo(const char* (CCompeticion::*imagen)(int), int grupo);

    CLista<CCompeticion*> m_aMiembros;  // the groups' competitions, in group order
    CLista<void*> m_aResultados;        // per member: the hand-over its season change wrote
    CLista<uint8_t> m_aHechos;          // per member: 1 when its season change completed this cycle
    int m_nMiembroActual = -1;          // member whose date is being processed
};
