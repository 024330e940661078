// CListaCompeticiones: the game's list of competitions with their loaded flags, found by id or by
// position, saved and loaded as one list. The game context creates and releases the list (its
// data live here, with the context); the operations over the competitions are defined by the
// competition code (competitions/).
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CCompeticion;
class CNXDate;
class CNXInputStream;
class CNXOutputStream;
struct CFiltroCompeticion;

class CListaCompeticiones {
public:
    CLista<CCompeticion*> m_aCompeticiones;  // owned competitions, in the order added
    CLista<uint8_t> m_aCargadas;             // per position: 1 = saved record or update file read

    CListaCompeticiones() = default;
    CListaCompeticiones(const CListaCompeticiones&) = delete;
    CListaCompeticiones& operator=(const CListaCompeticiones&) = delete;

    // Frees the two arrays; the competitions themselves are deleted by the
    // game's tear-down before this.
    void LiberarListas()
    {
        m_aCompeticiones.RemoveAll();
        m_aCargadas.RemoveAll();
        Cambiado();
    }

    // A stamp that changes with every change made through this class, unique among all lists of
    // the thread: what is built from the competitions stays valid while it is equal (and the
    // array holds the same competitions).
    uint64_t GetSello() const { return m_nSello; }
    // A new stamp, for a caller that changed the array itself.
    void Cambiado()
    {
        static thread_local uint64_t ultimo = 0;
        m_nSello = ++ultimo;
    }

    int GetNum() const { return m_aCompeticiones.GetNum(); }

    // ---- Operations defined by the competition code (competitions/listacompeticiones*.cpp) ----

    // Position of the first competition with that id; -1 when none.
    int BuscarId(int32_t id) const;
    // A value in 0..count-1 is a position; any other value up to 999 gives null; 1000 or more is
    // looked up as an id.
    CCompeticion* GetCompeticion(int32_t valor) const;
    // A value below the count is a position (negative: null); any other value is an id.
    CCompeticion* Buscar(int32_t referencia) const;
    // True when a competition with that id is in the list; a position never matches.
    bool Existe(int32_t referencia) const;
    // The loaded flag of a position or id; 0 outside the flags.
    uint8_t EstaCargada(int32_t valor) const;
    // Appends a new competition from the factory; false when it gives nothing or another id.
    bool AnadirPorId(int32_t id);
    // Deletes every competition and empties both arrays.
    bool BorrarTodas();

    // Saved form: i32 count, then per competition its i32 id and its own record. Loading sets the
    // season under way from the game's date and week counter before the records are read.
    bool Guardar(CNXOutputStream& fichero);
    bool Cargar(CNXInputStream& fichero);

    // Empties the list and appends the ids of the competitions whose descriptor matches the
    // pattern, in list order, then orders them by descriptor level; answers the count.
    int GetIdsPorTipo(CLista<int32_t>& ids, const CFiltroCompeticion& patron) const;

    // A new game's competitions (options 6 and 8 decide which), started up (Inicializar), then
    // the update files.
    void CrearCompeticionesPartida();

    bool HayPartidoEnFecha(const CNXDate& fecha, uint32_t equipo) const;
    // Whether the club has a match on the date in a competition whose day a loaded game cannot
    // enter at the club's hub: a save asked for there is written from the game as the day began.
    bool HayPartidoSinPuntoEnFecha(const CNXDate& fecha, uint32_t equipo) const;
    // The team is an entrant of a European international club cup.
    bool JuegaCopaEuropea(uint32_t equipo) const;
    // False when one European international club cup has its loaded flag clear.
    bool CopasEuropeasCargadas() const;
    // The competition is in the list and the group is one of its groups.
    bool TieneMasEquipos(int32_t referencia, int grupo) const;
    // Whether the screens offer the competition and group in their lists.
    bool EsListable(int32_t referencia, int grupo) const;

    // Day protocol over all competitions.
    bool Inicializar();
    bool CargarTodas();
    CNXDate& PrimeraFecha(CNXDate& fecha) const;
    // The earliest first match date among the competitions that have one. A competition without
    // dates (the empty date of a light stub whose league is not played) does not start the
    // calendar: taken as the earliest, it would send the game back to the year 0. `siNinguna` when
    // no competition has a date.
    CNXDate PrimeraFechaJugada(const CNXDate& siNinguna) const;
    // The same over the game's list, the current date standing for none (an empty date without
    // either): where a new game's calendar and each new season start.
    static CNXDate PrimeraFechaJuego();
    CNXDate& UltimaFecha(CNXDate& fecha) const;
    bool PrepararFecha(const CNXDate& fecha);
    bool JugarFecha(const CNXDate& fecha);
    bool TodasTerminadas(const CNXDate& fecha) const;

    // Season after season: once every competition has finished, runs the two passes of the
    // season change over all competitions and sets the new season (see competitions/).
    bool CambioTemporada(const CNXDate& fecha);
    // Seasons since 2000/01 of the season under way (0 for 2000/01).
    int GetTemporada() const { return m_nTemporada; }
    void SetTemporada(int temporada) { m_nTemporada = temporada < 0 ? 0 : temporada; }

    // Whether a champions' cup object is idle (its edition over); installed by the champions'
    // cup's own module, false while none is installed.
    using FnCopaInactiva = bool (*)(CCompeticion* pCopa);
    static void SetConsultaCopaInactiva(FnCopaInactiva fn);
    bool CopaEuropaInactiva(CCompeticion* pCopa) const;

private:
    bool PasarFecha(const CNXDate& fecha, bool bPreparar);
    int m_nTemporada = 0;  // seasons since 2000/01
    uint64_t m_nSello = 0;
};
