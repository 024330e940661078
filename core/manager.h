// CManager: a human manager, one entry of the game's list of human managers:
// his name and club, his standing with the board and the public, his prestige
// in the career mode, the history of his seasons, his pending job offers, his
// two records blocks and, in the career mode, the coach record that stands
// for him on the coach market.
//
// The list stores entries by value, so an entry copies deeply (history,
// offers and records) and moves cheaply; the coach record belongs to the coach
// table and is only pointed at.
#pragma once
#include <cstdint>

#include "core/estadisticasmanager.h"
#include "core/ofertatrabajo.h"
#include "core/temporadamanager.h"
#include "platform/lienzo/lista.h"

class CEntrenador;
class CEquipo;
class CNXInputStream;
class CNXOutputStream;

class CManager {
public:
    static constexpr uint32_t kSinEquipo = 0xFFFF;  // team of a manager without a club
    static constexpr int kTamNombre = 15;           // name bytes with the terminator
    static constexpr int kTamTexto = 64;
    static constexpr int kMaxOfertas = 8;           // pending job offers at most
    static constexpr uint32_t kMaxPrestigio = 12;
    static constexpr uint32_t kPaisMapaInicial = 22;
    static constexpr uint8_t kPosturaInicial = 1;
    static constexpr uint8_t kPosturaElegida = 0x80;  // stance chosen on the hub for the coming match

    char m_szNombre[kTamNombre] = {};      // NUL-terminated name
    uint8_t m_aBytes[2] = {};              // two bytes kept with the record
    uint32_t m_nEquipo = kSinEquipo;       // id of his club
    uint32_t m_nPrestigio = 0;             // 0..12, career mode
    int32_t m_nConfianzaDirectiva = 50;    // board confidence 0..100
    int32_t m_nConfianzaPublico = 50;      // public confidence 0..100
    int32_t m_nConfianzaTercera = 50;      // a third confidence value
    uint8_t m_bFlag = 0;                   // streamed as 0 or 1
    float m_fCompras = 0.0f;               // pesetas spent on incoming transfers
    float m_fVentas = 0.0f;                // pesetas received for outgoing transfers
    CLista<CTemporadaManager*> m_aTemporadas;  // owned season entries, oldest first
    CLista<COfertaTrabajo*> m_aOfertas;        // owned job offers, at most 8, in the order made
    uint32_t m_nRegion = 0;                // world-map region selection (not streamed)
    uint32_t m_nPaisMapa = kPaisMapaInicial;  // world-map country selection (not streamed)
    // Owned records blocks: [0] the season's (match, squad and transfer
    // events), [1] the overall one. Null only after Liberar.
    CEstadisticasManager* m_apRecords[2] = {};
    CEntrenador* m_pEntrenador = nullptr;  // his coach record on the market (career mode); in the coach table
    void* m_pReservado = nullptr;          // kept, not used by the manager's operations
    char m_szTexto[kTamTexto] = {};        // kept, not used by the manager's operations
    // Pre-match stance: bits 0-1 a level 0..2 (also his difficulty), bit 7
    // set when chosen on the hub for the coming match.
    uint8_t m_nPostura = kPosturaInicial;
    // The online player id of the client that runs him on a game server (0 for none; not streamed:
    // the server sets it when the client's teams enter the season).
    uint32_t m_nJugadorOnline = 0;

    CManager();
    CManager(const CManager& otro);
    CManager(CManager&& otro) noexcept;
    CManager& operator=(const CManager& otro);
    CManager& operator=(CManager&& otro) noexcept;
    ~CManager();

    // Back to the values of a new entry: no name, no club, confidences 50,
    // prestige and totals 0, both records blocks reset, no history, offers or
    // coach record, region 0, country 22, stance 1.
    void Iniciar();
    // Deletes the season entries, both records blocks and the job offers.
    void Liberar();

    bool TieneEquipo() const { return m_nEquipo != 0 && m_nEquipo != kSinEquipo; }
    // The team record of his club, or null.
    CEquipo* GetEquipo() const;
    // The season's and the overall records block (null only after Liberar).
    CEstadisticasManager* GetRecordsTemporada() const { return m_apRecords[0]; }
    CEstadisticasManager* GetRecordsTotales() const { return m_apRecords[1]; }
    // The level of the pre-match stance (0..3; 1 normal): his difficulty.
    int GetDificultad() const { return m_nPostura & 0x03; }

    // ---- Confidence ----
    void AjustarConfianzaDirectiva(int32_t delta);
    void AjustarConfianzaPublico(int32_t delta);

    // ---- Season history ----
    int GetNumTemporadas() const { return m_aTemporadas.GetNum(); }
    // Copies entry i (all fields and its competition entries); false when
    // there is no entry i.
    bool GetTemporada(int i, CTemporadaManager& temporada) const;
    // Appends an entry filled for the current season from his club (club
    // model); nothing without a club record.
    void AnotarTemporada();
    // The same for a dismissal: the entry's objective flag is clear.
    void AnotarDespido();

    // ---- Job offers ----
    int GetNumOfertas() const { return m_aOfertas.GetNum(); }
    COfertaTrabajo* GetOferta(int i) const;
    // A new offer of that team (state 0, 7..20 days to answer, dated today).
    // False, nothing changed, with 8 offers pending or for a team that the
    // team table does not hold.
    bool AnadirOfertaTrabajo(uint32_t equipo);
    // Appends a copy of an offer made elsewhere; false with 8 pending.
    bool AnadirOfertaTrabajo(const COfertaTrabajo& oferta);
    // Deletes offer i and closes the gap; nothing for an index out of range.
    void QuitarOfertaTrabajo(int i);
    void VaciarOfertas();

    // ---- Stream ----
    // Name (encoded text), the two bytes u8, team, prestige and the three
    // confidences (4 bytes each), flag u8 (0 or 1), u16 count of season
    // entries and the entries, the two records blocks, purchases f32, sales
    // f32, u16 count of job offers (8 at most) and the offers, u8 1 and the
    // coach record (saved-game form) or u8 0, the stance u8. In the basic
    // list of human players of an online game (`listaBasica`) the history,
    // the records blocks and the two totals are left out, and reading keeps
    // the entry's own.
    //
    // Both answer false, with the stream back where it started and the entry
    // unchanged, on a short transfer or inconsistent data. Reading a coach
    // record when the manager has none creates one, files it in the coach
    // table and makes it his club's coach; reading none deletes his.
    bool Escribir(CNXOutputStream& f) const;
    bool Leer(CNXInputStream& f);
    bool Escribir(CNXOutputStream& f, bool listaBasica) const;
    bool Leer(CNXInputStream& f, bool listaBasica);

    // The online code tells which of its classes is the basic list of human
    // players; while that class is being streamed in an online game, the two
    // operations without `listaBasica` use the short form.
    static void InstalarClasificadorListaBasica(bool (*esListaBasica)(const void* clase));

private:
    void CopiarDe(const CManager& otro);
    void MoverDe(CManager& otro) noexcept;
};
