// CLigaGruposEsp: what the Spanish divisions played in groups share: the groups on one list of
// matchday dates, the promotion groups of four with their six matchdays, the board objectives of
// the division's three levels, the result values and confidence, the per-player hooks, the
// pictures and the pages. The second division B and the third division derive from it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "competitions/arrayscompeticion.h"
#include "competitions/competiciongrupos.h"
#include "competitions/espana/grupoliga.h"
#include "competitions/registrocampos.h"
#include "core/fecha.h"

class CNXInputStream;
class CNXOutputStream;

class CLigaGruposEsp : public CCompeticionGrupos {
public:
    static constexpr int kJornadasAscenso = 6;
    static constexpr int kPartidosJornadaAscenso = 2;
    static constexpr int kPartidosAscenso = kJornadasAscenso * kPartidosJornadaAscenso;

    // The division's id, its built-in dates, its group count, its promotion-group count, the
    // first of its three objective levels and the percentages from which the first two are set.
    CLigaGruposEsp(const int32_t& id, const CNXDate* fechas, int numFechas, int grupos, int gruposAscenso,
                   int nivelBase, int umbral1, int umbral2);
    ~CLigaGruposEsp() override;

    // ---- Groups and dates ----
    CGrupoLigaEsp* Grupo(int g) const { return g >= 0 && g < m_apGrupos.GetNum() ? m_apGrupos[g] : nullptr; }
    int NumGruposLiga() const { return m_nNumGrupos; }
    int NumFechasLiga() const { return m_aFechas.GetNum(); }
    const CNXDate& FechaLiga(int i) const;
    // 0-based league date of a date; -1 none.
    int IndiceFechaLiga(const CNXDate& fecha) const;
    // Sets the built-in dates of the season under way into the division and its groups.
    void PonerFechasTemporada();
    bool EquiposPuestos() const { return m_bEquiposPuestos; }
    // The group's table at a 0-based matchday (its stored order while nothing is played).
    void ClasificacionGrupo(uint16_t* salida, int jornada, int grupo);
    // The club's group (-1 none) and its tie-break number there.
    int GrupoDe(uint32_t equipo) const;
    uint16_t DesempateDe(uint32_t equipo) const;
    // 0-based place in its group's current order; -1 when in no group.
    int PosicionActual(uint32_t equipo) const;

    // ---- Promotion groups ----
    int NumGruposAscenso() const { return m_nGruposAscenso; }
    bool AscensoFormado() const { return m_bAscensoFormado; }
    uint16_t EquipoAscenso(int grupo, int puesto) const;
    CPartido* PartidoAscenso(int grupo, int jornada, int indice);
    const CNXDate& FechaAscenso(int j) const { return m_aFechasAscenso[j < 0 ? 0 : (j > 5 ? 5 : j)]; }
    uint16_t Ascendido(int grupo) const;
    bool TodosAscendidosDecididos() const;
    bool EsAscendido(uint32_t equipo) const;
    // The promotion group's table over its twelve matches (Spanish standings, each club's
    // tie-break number from its league group).
    void ClasificacionAscenso(int grupo, uint16_t salida[4]);

    // ---- Objectives ----
    // The board objective is met / within the looser margin (levels base, base+1, base+2).
    bool ObjetivoCumplido(uint32_t equipo) override;
    bool ObjetivoAceptable(uint32_t equipo);
    bool ObjetivoFallado(uint32_t equipo) override;
    // The season's promoted and relegated clubs are all known.
    virtual bool TemporadaDecidida() const = 0;

    // ---- Root answers ----
    const CDescriptorCompeticion& GetDescriptor() const override;
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override;
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    // The highest level whose threshold the percentage reaches; the last level below them both.
    int GetNivelPorPorcentaje(int porcentaje) override;
    // The members' groups summed: the members are the groups, one group each.
    int GetNumGrupos() override;
    // A group out of range holds nobody.
    int GetNumEquiposGrupo(int grupo) override;
    uint16_t GetEquipoGrupo(int grupo, int indice) override;
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override;
    // The first group holding the club, as the walk of the groups finds it, from GrupoDe's index.
    int GetGrupoDeEquipo(uint32_t equipo) override;
    // A member holding the club: the members are the groups, in their order, so GrupoDe's index
    // answers it instead of a search of every group's list.
    bool EsParticipante(uint32_t equipo) override;
    KLB_RESPUESTAS_FECHAS
    int GetLimiteExtranjerosPlantilla() override;
    int GetLimiteExtranjerosAlineacion() override;
    const char* GetTextoLimiteAlineacion() override;
    bool EsPaisExtranjero(uint32_t pais) override;
    const char* GetTextoNivelObjetivo(int nivel) override;
    int GetNivelObjetivo(uint32_t equipo) override;
    int GetPosicion(uint32_t equipo) override;
    int GetPuestoActual(uint32_t equipo) override;
    // After the last date, once the season is decided.
    bool TerminadaEn(const CNXDate& fecha) override;
    int ValorResultado(int categoria, int categoriaRival, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int nivel) override;
    const char* GetTextoIntervalo(int32_t nIgnorado) override;
    const char* GetTextoIntervaloPlural(int32_t nIgnorado) override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    uint16_t GetCampeonGrupo(int grupo) override;
    uint16_t GetSubcampeonGrupo(int grupo) override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    CPaginaCompeticion* CrearPaginaPrincipal(int grupo) override;
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;
    bool EsLiga(int grupo) override;
    KLB_RESPUESTAS_IMAGENES
    uint16_t SetNumeroFichero(uint16_t numero) override;

    // The exchange between two divisions: the non-zero clubs that leave one division paired in
    // order with the non-zero clubs that come into it (as many pairs as the shorter list holds,
    // at most `maximo`), so that both divisions make the same exchange. Answers the pair count.
    static int ParesIntercambio(const CListaIdsEquipo& salen, const CListaIdsEquipo& entran, uint16_t* s,
                                uint16_t* e, int maximo);

protected:
    // The season change's hand-over record of a division of G groups: each group's final table
    // in its row of N clubs.
    template <std::size_t G, std::size_t N>
    void OrdenFinalGrupos(uint16_t (&grupos)[G][N])
    {
        for (std::size_t g = 0; g < G; ++g)
            ClasificacionGrupo(grupos[g], Grupo(static_cast<int>(g))->NumJornadas() - 1, static_cast<int>(g));
    }
    // Every club that leaves the division exchanged, wherever it stands in the record, for its
    // pair among the clubs that come in (paired as `ParesIntercambio` pairs them).
    template <std::size_t G, std::size_t N>
    static void IntercambiarEnGrupos(uint16_t (&grupos)[G][N], const CListaIdsEquipo& salen,
                                     const CListaIdsEquipo& entran, int maximo)
    {
        std::vector<uint16_t> s(static_cast<std::size_t>(maximo)), e(static_cast<std::size_t>(maximo));
        const int n = ParesIntercambio(salen, entran, s.data(), e.data(), maximo);
        for (int k = 0; k < n; ++k)
            for (auto& fila : grupos)
                for (uint16_t& t : fila)
                    if (t == s[k])
                        t = e[k];
    }

public:

    // The last league match processed on the day: home, away, 1-based matchday (0xFFFF none)
    // and its group.
    uint32_t UltimaJornada() const;
    int UltimoGrupo() const { return m_nGrupoEnJuego; }

protected:
    // Sets a group's clubs; false when refused.
    bool PonerEquiposDeGrupo(int g, uint16_t n, const uint16_t* ids);
    // Builds every group's calendar and the promotion dates from the last league date.
    bool GenerarCalendarios();
    // Promotion dates: from the last league date, each one day on and then on to the next
    // Sunday unless that day is a Sunday or a Wednesday.
    void CalcularFechasAscenso();
    // The league part of a date: matchday i of every group that has one. True on a league date.
    bool ProcesarLiga(const CNXDate& fecha, bool preparar);
    // A date's start: the last matchday's marks cleared, then the league part (`jornada`: it was
    // a league date) and, once the league's last date is reached with the entrants set, the
    // promotion groups formed (FormarAscenso) when they are not yet. True when the promotion part
    // follows on that date.
    bool ProcesarLigaHastaAscenso(const CNXDate& fecha, bool preparar, bool& jornada);
    // Fills the promotion groups from the league's final tables.
    virtual void FormarAscenso() = 0;
    // Clears and fills the promotion groups (four places each) and builds their calendars.
    void PonerGrupoAscenso(int grupo, const uint16_t ids[4]);
    void GenerarCalendariosAscenso();
    // Prepares or plays promotion matchday j; true when the date is a promotion date.
    bool ProcesarAscenso(const CNXDate& fecha, bool preparar);
    // The promoted club of a promotion group: the first of its table that `rechazado` does not
    // refuse; the fourth when the first three are refused.
    template <class Rechazo>
    uint16_t ElegirAscendido(int grupo, Rechazo rechazado)
    {
        uint16_t orden[4] = {};
        ClasificacionAscenso(grupo, orden);
        for (int k = 0; k < 3; ++k)
            if (!rechazado(orden[k]))
                return orden[k];
        return orden[3];
    }
    // Frees the season data of the groups and the promotion phase; clears the flags.
    void LiberarTemporada();
    // Allocates the promotion tables and clears the promoted clubs.
    void PrepararAscenso();
    // The group whose matchday is being processed starts over (no last match).
    void LimpiarUltimaJornada();
    // A club relegated at the end of the season (the third division relegates nobody).
    virtual bool EsDescendidoPropio(uint32_t) const { return false; }
    // The objective level from a place (base for the first nine places, base+1 to the 16th).
    int NivelPorPosicion(int posicion) const;

    // The text of a league matchday ("matchday n") or of a promotion date; null on other dates.
    char* DescribirFechaLigaAscenso(const CNXDate& fecha, char* buffer, int tam);
    // The club's promotion match on that date, once the promotion groups are formed; null without.
    CPartido* PartidoAscensoDe(const CNXDate& fecha, uint32_t equipo);
    // Whether a club of the set plays a promotion match on that date (PartidoAscensoDe for a set).
    bool AlgunoEnAscenso(const CNXDate& fecha, const CEquiposConsulta& equipos);
    // The update file with the division's prefix: true when one was opened, with `leido` whether
    // its record loaded; false (nothing read) without a file.
    bool LeerFicheroActualizacion(const char* prefijo, bool& leido);
    // Writes the update file and frees the season data; false when it cannot be written.
    bool EscribirActualizacionGrupos(const char* prefijo);

    // Record pieces.
    // The league part: groups in order (each group's ids, orders, tie-breaks), their matches, the
    // dates and a reserved word per group.
    void EscribirLiga(CNXOutputStream& f);
    void LeerLiga(CNXInputStream& f);
    // The league part's fields for both directions (CEscrituraCompeticion, CLecturaCompeticion;
    // made for both).
    template <class Paso>
    void CamposLiga(Paso r);
    // A group division's whole record: its tag (six letters), the entrants-set flag, then its own
    // fields (CamposTrasCabecera); read, the flag is set on the league and its groups only once
    // the whole record is in. False, the stream where the record began, when short or refused.
    bool GuardarDivision(CNXOutputStream& f, const char* etiqueta);
    bool CargarDivision(CNXInputStream& f, const char* etiqueta);
    // A division's own fields after its tag and flag, for each direction.
    virtual void CamposTrasCabecera(CEscrituraCompeticion r) = 0;
    virtual void CamposTrasCabecera(CLecturaCompeticion r) = 0;
    // The whole record's fields for both directions (GuardarDivision, CargarDivision).
    template <class Paso>
    void CamposDivision(Paso r, const char* etiqueta);
    // The promotion part, for both directions: formed flag (read, only a 1 sets it), promotion
    // groups, tables (each written as `jornadas` x `partidos` records, the unused ones as new
    // records, skipped when read), dates and promoted clubs.
    template <class Paso>
    void CamposAscenso(Paso r, int jornadas, int partidos);

    const CNXDate* m_pFechasBase;
    int m_nFechasBase;
    int m_nNumGrupos;
    int m_nGruposAscenso;
    int m_nNivelBase;
    int m_anUmbrales[2];
    CLista<CGrupoLigaEsp*> m_apGrupos;     // the groups (also the members)
    CLista<CNXDate> m_aFechas;             // the league dates
    CLista<uint16_t> m_aGruposAscenso;     // four places per promotion group
    CArrayPartidos m_aPartidosAscenso;     // per promotion group six matchdays of two records
    CNXDate m_aFechasAscenso[kJornadasAscenso];
    CLista<uint16_t> m_aAscendidos;        // per promotion group; 0 while undecided
    uint16_t m_nNumeroFichero = 0;
    bool m_bAscensoFormado = false;
    bool m_bEquiposPuestos = false;
    int m_nGrupoEnJuego = -1;              // group of the last league match processed
    // GrupoDe's index: every group's entrants as they were when it was made, one after another
    // (each list after its length), and for each id up to the highest entrant's the first group
    // holding it (kSinGrupoIndice for none). An answer holds while the groups up to the one it
    // names (all of them for none) hold what the index was made from; otherwise the index is made
    // again.
    static constexpr uint16_t kSinGrupoIndice = 0xFFFF;
    mutable std::vector<uint16_t> m_anListasIndice;
    mutable std::vector<uint16_t> m_anGrupoDeId;
    mutable bool m_bIndiceGrupos = false;
    // CLigaCalendario::SellosEquiposDados when every group was last seen to keep the stamp it has
    // in m_aSellosIndice (0: not since the index was made): while that count stands, no group's
    // stamp can have moved, and the index holds for every group without reading them.
    mutable uint64_t m_nSellosVistos = 0;
    // Each group and the stamp of its entrants when they were last seen to hold what the index
    // was made from: while a group keeps its stamp its list is not compared again.
    struct CSelloGrupo {
        const CGrupoLigaEsp* grupo;
        uint64_t sello;
    };
    mutable std::vector<CSelloGrupo> m_aSellosIndice;
    // Whether the groups before `hasta` hold the entrants the index was made from (all of them:
    // and no group was added or taken away).
    bool IndiceGruposVigente(int hasta) const;
    void RehacerIndiceGrupos() const;
};
