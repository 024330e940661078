// CEntrenador: a coach, from the coach archive or created during the game for
// a human manager; CContratoEntrenador: the terms of his contract (also the
// terms of coach offers).
//
// Coach archive entry (little-endian): 2 bytes skipped, u16 format version,
// u8 short form, u16 id, u16 n and n name bytes XORed with the archive key;
// below version 600 and without the short form, seven 4-byte items, a u8
// (3: one more 4-byte item) and one 4-byte item follow.
#pragma once
#include <cstdint>
#include <string>

class CEquipo;
class CNXInputStream;
class CNXOutputStream;

class CContratoEntrenador {
public:
    float m_fSalario = 0.0f;            // yearly salary, pesetas
    uint32_t m_nAnos = 0;               // years
    uint32_t m_nAnosRestantes = 0;      // years left
    float m_fPrimaObjetivo = 0.0f;      // bonus for meeting the objective
    float m_fPrimaNacional = 0.0f;      // bonus for a national title
    float m_fPrimaInternacional = 0.0f; // bonus for an international title
    float m_fPorcentaje = 0.0f;         // 0, 10, 15, 20, 40 for 1..5 years

    // New terms for a coach of rating r hired by a team of level n (0..99).
    void Generar(float valoracion, int nivelEquipo);
    void Copiar(const CContratoEntrenador& otro) { *this = otro; }
    void Limpiar() { *this = CContratoEntrenador(); }
    // A season of the contract has gone by: one year less left, never below none. True when that
    // was its last year (none left now).
    bool CumplirTemporada();
    // Whether the contract still ties its coach to his club at a season's change: only in its first
    // season (as many years left as it runs for) and while a year of it is left. A contract that
    // has run out, or one that has run a season, leaves him free to take another job.
    bool Vincula() const { return m_nAnosRestantes > 0 && m_nAnosRestantes >= m_nAnos; }
    // Field by field in the order above, the floats as 32-bit floats. Leer
    // changes nothing on a short read; both answer whether the stream is clean.
    bool Escribir(CNXOutputStream& f) const;
    bool Leer(CNXInputStream& f);

private:
    // The fields above, in order, for both directions.
    template <class Paso, class Contrato>
    static void Campos(Paso paso, Contrato& c);
};

// How much stronger the rival is, for the judgement of a result: the rival squad's mean value
// minus his own club's (GetValorMedio), two figures on one scale. (A club's level, which also
// weighs its name and its budget, stands some ten to twenty points above its squad's value: set
// against the rival's squad it made every rival look far weaker, so that a draw at home against
// an equal cost the coach as a draw against a minnow.)
int DiferenciaRival(int valorRival, int valorPropio);
// The change of a coach's score for a result: `casa` 1 at his own ground,
// `resultado` 0 win, 1 draw, 2 loss, `d` the rival's strength against his
// club's (DiferenciaRival), `dificultad` the current human manager's (0..3).
float DeltaPartido(int casa, int resultado, int d, int dificultad);
// The extra change for a goal difference above 2 (`ganado`, `diferencia`).
int DeltaGoleada(bool ganado, int diferencia, int d);

// Percentage of a contract of that many years (0 outside 1..5).
float PorcentajeContratoEntrenador(uint32_t anos);

class CEntrenador {
public:
    static constexpr int16_t kSinEquipo = -1;
    static constexpr uint16_t kVersionSinExtras = 600;  // entries from this version hold only the name
    static constexpr int kMaxNombre = 255;

    uint32_t m_nId = 0;
    uint32_t m_nPartidos = 0;          // matches in charge of the current team
    int16_t m_nEquipo = kSinEquipo;    // team id; -1 (65535) without a club
    uint8_t m_bAviso = 0;              // 1 while under threat
    float m_fValoracion = 0.0f;        // rating 0..99 across jobs
    float m_fPuntuacion = 40.0f;       // score in the current job
    float m_fReferencia = 0.0f;        // score the job started from
    uint8_t m_bDespedido = 0;          // dismissed from a human-managed club this season
    CContratoEntrenador m_Contrato;
    uint32_t m_nPuestoInicial = 0;     // his team's table position when he took the job
    char* m_pszNombre = nullptr;       // owned name (new[])

    // Back to the state of a coach before his entry is read (the name freed).
    void Limpiar();
    // Reads an archive entry over the record. False on a stream error or a
    // name that runs past the entry; the record keeps its name then.
    bool Leer(CNXInputStream& f);
    // Writes an archive entry of that version with the name scrambled.
    bool Escribir(CNXOutputStream& f, uint16_t version = kVersionSinExtras, bool formaCorta = false) const;
    // Saved-game form (the name plain, with its terminator).
    bool Grabar(CNXOutputStream& f) const;
    bool Cargar(CNXInputStream& f);

    const char* GetNombre() const { return m_pszNombre ? m_pszNombre : ""; }
    // Replaces the name by a copy.
    void SetNombre(const char* nombre);
    bool TieneEquipo() const { return m_nEquipo != kSinEquipo; }
    uint32_t GetIdEquipo() const { return static_cast<uint16_t>(m_nEquipo); }

    // Season change of a coach: score and reference back to the rating.
    void NuevaTemporada();
    // Takes over a team.
    void Incorporar(CEquipo* equipo);
    // Leaves his team; the rating moves a quarter of the score.
    void Dejar();
    // The rating he would have after leaving his team now (Dejar's move: up by a quarter of the
    // score when the score is above the rating, else down by it, held to 0..99).
    float ValoracionAlDejar() const;
    // The name of a rating's level in the game's language (Normal, Bueno ...; its tenth, 0..9),
    // without the full stop some of them end with, to stand inside brackets.
    static std::string NombreNivel(float valoracion);
    // After a match of his team (the context's current match): the coach's
    // standing moves and he may be warned or replaced. True when the team
    // changed coach. `valorado`, when given, is the club whose squad's mean
    // value (GetValorMedio) is `valorMedio` as it stands.
    bool EvaluarPartido(const CEquipo* valorado = nullptr, int valorMedio = -1);
    // The coach record of a human manager takes over a team: as Incorporar,
    // and the team gets a club office for the manager, the manager's record
    // takes the team and the coach's name (at most 14 characters).
    void IncorporarManager(CEquipo* equipo, uint32_t indiceManager);
    // The coach record of a human manager is dismissed from the team: the
    // club office goes, the job is recorded in the manager's history, the
    // manager is left without a club, and the coach leaves as Dejar does.
    void DespedirManager(CEquipo* equipo);
};
