// CLesion: the injury record inside each player: its 18 kinds with their
// names, lengths and seriousness, the two random draws of a kind, the doctor's
// treatment and the weekly countdown. Injury time is counted in weeks.
//
// Stream form: u8 weeks left; when it is not 0, u8 total, u8 kind, u8 doctor
// level (so an inactive injury takes one byte and an active one four).
#pragma once
#include <cstdint>

class CNXInputStream;
class CNXOutputStream;

struct CLesion {
    static constexpr int kNumTipos = 18;          // kinds 0..17
    static constexpr int kPrimerTipoGrave = 11;   // kinds 11..17 are serious
    static constexpr int kNivelMedicoMaximo = 10;
    static constexpr float kCosteSemana = 300000.0f;  // pesetas per week of the total

    uint8_t m_nSemanas = 0;      // weeks left; 0 = not injured
    uint8_t m_nTotal = 0;        // weeks the injury lasts in all
    uint8_t m_nTipo = 0;         // kind 0..17
    uint8_t m_nNivelMedico = 0;  // level 0..10 of the doctor who treated it; 0 untreated

    bool EstaLesionado() const { return m_nSemanas != 0; }
    void Limpiar() { *this = CLesion(); }

    // Stores the kind, draws its length (four draws below 100 are always made,
    // in the order of the table) and sets weeks left to it, untreated. A kind
    // above 17 keeps the total the record had.
    void SetTipo(int tipo);
    // A match or training injury: a kind drawn by its frequency, then SetTipo.
    void GenerarTipo();
    // The same with the illnesses and knocks of the days before a match.
    void GenerarTipoConEnfermedades();
    // A doctor of that level (above 10 counts as 10) treats the injury: weeks
    // left become total × (20 − level) / 20 for a total above 1 and a level
    // above 0, else the total. The weeks already served are not counted.
    void AplicarNivelMedico(int nivel);
    // The cost the insurance works from: total × 300,000 pesetas.
    float GetCoste() const { return m_nTotal * kCosteSemana; }
    bool EsGrave() const { return m_nTipo >= kPrimerTipoGrave && m_nTipo < kNumTipos; }
    // The kind's name in the current language; "XXXX" above 17.
    const char* GetNombre() const;
    // One week passes: weeks left and total fall by one; with one week left
    // the whole record is cleared.
    void AvanzarSemana();

    // Throw the stream's integer on a short transfer.
    void Escribir(CNXOutputStream& f) const;
    // The stream form's fields into a run of a record's fields (core/tramofijo.h).
    template <class Tramo>
    [[gnu::always_inline]] void Poner(Tramo& tramo) const
    {
        tramo.Poner(m_nSemanas);
        if (m_nSemanas == 0)
            return;
        tramo.Poner(m_nTotal);
        tramo.Poner(m_nTipo);
        tramo.Poner(m_nNivelMedico);
    }
    void Leer(CNXInputStream& f);
};

// Weeks of a kind from the four draws A, B, C, D (0 or 1 each); the kind's
// previous total for a kind above 17.
int SemanasTipoLesion(int tipo, int a, int b, int c, int d, int totalAnterior);
// The kind a draw r (0..99) gives: the match and training table, or the table
// with illnesses.
int TipoLesionPorSorteo(int r, bool conEnfermedades);
