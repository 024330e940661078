// CListaEquipos: the team table of the game context: every team record of the
// database in one array sorted by id, loaded from "dbdat\eq00022.fdi" with the
// editor overrides applied, the per-competition matchday cache, and the passes
// over all teams that the season loop runs (season start and change, Monday,
// call-ups, daily training, out-of-season turns, weekly pass).
#pragma once
#include <cstdint>

#include "core/equipo.h"
#include "core/fecha.h"
#include "core/indicesvistos.h"
#include "platform/lienzo/lista.h"

class CNXOutputStream;

// How far a competition had got on a given day.
struct CCacheCompeticion {
    int32_t m_nCompeticion = 0;  // competition id; the cache is sorted by it
    int32_t m_nJornadas = 0;     // matchdays reached
    CNXDate m_Fecha;             // the day the value was computed
};

class CListaEquipos {
public:
    static constexpr uint32_t kSinTurno = 0xFFFF;  // no manager's turn is running
    static constexpr const char* kArchivo = "dbdat\\eq00022.fdi";
    static constexpr const char* kCarpetaTrabajo = "save\\actual";
    static constexpr int kNumPaises = 256;

    CLista<CEquipo> m_aEquipos;            // sorted by team id, ascending
    uint8_t m_bTemporadaEnCurso = 0;       // 1 while a competition has dates left
    uint32_t m_nTurnoManager = kSinTurno;  // index of the manager whose out-of-season turn runs
    CLista<CCacheCompeticion> m_aCache;    // per-competition matchday cache
    // Per team id, the place in m_aEquipos where a search last found it (checked before use).
    CIndicesVistos m_Vistos;

    CListaEquipos() = default;
    CListaEquipos(const CListaEquipos&) = delete;
    CListaEquipos& operator=(const CListaEquipos&) = delete;

    // Loads the table (the archive through the context's archive cache, which
    // must exist), gives the country lists to the country table, empties the
    // working folder and applies the editor overrides.
    void Cargar();
    // Releases the game's team data: the latest transfers, the transfer and
    // loan lists of the context, the flag, the cache, the working folder and
    // every team record.
    void Liberar();
    // Applies every "dbdat\editor\eq*.dbc" of more than one byte to its team.
    void AplicarEditor();

    int GetNum() const { return m_aEquipos.GetNum(); }
    // A team by id: at the place where the id was last found when it still holds it (inline), by
    // the search otherwise.
    CEquipo* GetEquipo(uint32_t id)
    {
        const int i = IndiceVisto(id);
        return i >= 0 ? &m_aEquipos.GetDatos()[i] : GetEquipoBuscado(id);
    }
    const CEquipo* GetEquipo(uint32_t id) const
    {
        const int i = IndiceVisto(id);
        return i >= 0 ? &m_aEquipos.GetDatos()[i] : GetEquipoBuscado(id);
    }
    // A record with this id exists and has its name.
    bool ExisteEquipo(uint32_t id) const;
    bool SonAfiliados(uint32_t a, uint32_t b) const;
    // Real teams of a country (the list is built on first use and kept by the
    // country table); the index-th id of that list.
    int GetEquiposPais(int pais);
    uint32_t GetEquipoPais(int pais, int indice);
    // Position of team 9900 (the number of real teams), or -1.
    int GetNumEquiposReales() const;
    // The record at a position below the number of real teams, else null.
    CEquipo* GetEquipoPosicion(int posicion);
    int GetNumManagersActivos() const;
    uint32_t GetIdEquipoManager(int n) const;
    // Matchdays of a competition reached by the current date (cached per day).
    int JornadasCompeticion(uint32_t competicion);

    void IniciarTemporada();
    void NuevaTemporada();
    // The matchday cache again, one empty entry per competition of the list: the season start
    // builds it, and so does a loaded game, whose competitions are those of its season.
    void ReconstruirCache();
    // The end of a season, before the competitions change: every team notes
    // the league place it finished in.
    void AnotarPosicionesFinales();
    int PasoLunes();
    void ProcesarConvocatorias();
    void ActualizarEntrenamientos();
    void TurnoManagers();
    int PasoSemanal();
    // Writes nothing (the whole-game save calls it); true.
    bool Grabar(CNXOutputStream& f) const;

private:
    // Liberar, with or without the working folder's removal.
    void LiberarDatos(bool carpeta);
    int BuscarIndice(uint32_t id) const;
    // The place where the id was last found when it still holds it; -1 otherwise.
    int IndiceVisto(uint32_t id) const { return m_Vistos.Visto(id, m_aEquipos.GetDatos(), m_aEquipos.GetNum()); }
    CEquipo* GetEquipoBuscado(uint32_t id);
    const CEquipo* GetEquipoBuscado(uint32_t id) const;
    int BuscarCache(int32_t competicion) const;  // index, or -(insertion point) - 1
};
