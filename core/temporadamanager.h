// CTemporadaManager: one season of a human manager's history (his club, its
// competition and standing, his confidences and money moved, and his club's
// results in every competition it entered); CCompeticionTemporada: the
// results in one competition.
//
// The data, the search and the stream live with the database records; filling
// an entry from the competitions is the club model's (club/temporadamanager.cpp).
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CCompeticion;
class CManager;
class CNXInputStream;
class CNXOutputStream;

struct CCompeticionTemporada {
    static constexpr int kBytes = 11;  // size of an entry on disk

    uint16_t m_nCompeticion = 0;   // competition id
    uint8_t m_nParticipacion = 0;  // 0 no, 1 entrant, 2 entrant and champion
    uint8_t m_nJugados = 0;        // matches played
    uint8_t m_nGanados = 0;
    uint8_t m_nEmpatados = 0;
    uint8_t m_nNivelObjetivo = 0;  // standing reached (lower is better)
    uint16_t m_nGolesFavor = 0;
    uint16_t m_nGolesContra = 0;

    // Fills the entry from the competition's per-team answers (club model);
    // all counts 0 for a team that is not an entrant.
    void Anotar(CCompeticion* competicion, uint32_t equipo);
};

class CTemporadaManager {
public:
    uint16_t m_nAno = 0;                 // year the season started
    uint16_t m_nEquipo = 0;              // his club
    uint16_t m_nCompeticion = 0;         // the club's league or main competition
    uint16_t m_nConfianzaDirectiva = 0;  // copied from the manager, 0..100
    uint16_t m_nConfianzaPublico = 0;
    uint16_t m_nConfianzaTercera = 0;
    uint8_t m_nNivel = 0;                // the club's level code
    uint8_t m_nPosicionLiga = 0;         // the club's league position
    uint8_t m_aBytes[2] = {};            // the manager's two bytes
    float m_fCompras = 0.0f;             // pesetas, copied from the manager
    float m_fVentas = 0.0f;
    CLista<CCompeticionTemporada> m_aCompeticiones;  // sorted by competition id
    uint8_t m_bObjetivo = 0;             // the board's league objective was met

    // Every field 0 and the competition array freed.
    void Limpiar() { *this = CTemporadaManager(); }
    // Frees the competition array only.
    void VaciarCompeticiones() { m_aCompeticiones.RemoveAll(); }

    // The entry of a competition (binary search), or null.
    CCompeticionTemporada* BuscarCompeticion(uint32_t competicion);
    const CCompeticionTemporada* BuscarCompeticion(uint32_t competicion) const;
    // Matches played / standing reached in a competition; 0 when absent.
    uint8_t GetPartidosJugados(uint32_t competicion) const;
    uint8_t GetNivelObjetivo(uint32_t competicion) const;
    // The league place the season ended in (or stands at), 1 the top; 0 when its own competition
    // (m_nCompeticion, as the competition list finds it) is no league or had no match of the club's.
    uint32_t PuestoLiga(CCompeticion* competicion) const;
    // Opens a gap at the index (clamped to 0..count) and returns the new,
    // cleared entry there.
    CCompeticionTemporada* InsertarCompeticion(int indice);
    // Shrinks or grows the array; new entries are cleared.
    void SetNumCompeticiones(int n) { m_aCompeticiones.SetSize(n); }
    // Where an entry of that id belongs in the sorted array.
    int PosicionCompeticion(uint32_t competicion) const;

    // Fills the entry for the manager's season (club model).
    void Anotar(const CManager& manager);

    // Stream: year u16, team u16, competition u16, level u8, league position
    // u8, objective u8 (0 or 1), the three confidences u16, the two bytes u8,
    // u32 count of competition entries and the entries (11 bytes each:
    // competition u16, participation u8, played u8, won u8, drawn u8, goals
    // for u16, goals against u16, standing u8), purchases f32, sales f32.
    // Both answer false, stream back where it was and entry unchanged, on a
    // short transfer; reading also refuses a count that the rest of the
    // stream cannot hold.
    bool Escribir(CNXOutputStream& f) const;
    bool Leer(CNXInputStream& f);
    void EscribirOrThrow(CNXOutputStream& f) const;
    void LeerOrThrow(CNXInputStream& f);
};
