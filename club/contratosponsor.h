// CContratoSponsor: a shirt sponsor contract (a season amount, payments for
// national-cup, European, promotion and ranking matches, a duration and a
// brand), the generation of offers, the payment of one match, the
// description, and its saved form.
//
// Saved form, 32 bytes (little-endian): the league amount, the cup payment,
// the cup payment step, the first cup payment, the European, promotion and
// ranking payments as u32 (the float truncated), then u8 position limit,
// u8 duration, u8 seasons left, u8 brand.
#pragma once
#include <cstdint>

class CNXInputStream;
class CNXOutputStream;

class CContratoSponsor {
public:
    static constexpr int kPosicionCualquiera = 255;
    static constexpr int kNumMarcas = 8;

    float m_fLiga = 0.0f;          // paid when signed and at every season start, pesetas
    float m_fCopa = 0.0f;          // each national-cup match (grows by the step)
    float m_fPrimeraCopa = 0.0f;   // the value m_fCopa starts with
    float m_fPasoCopa = 0.0f;      // added after each cup payment; 0 fixed
    float m_fEuropa = 0.0f;        // each match of 5000 and 5003
    float m_fPromocion = 0.0f;     // each league match flagged as a promotion match
    float m_fRanking = 0.0f;       // each league match against a top-five rival
    int32_t m_nLimitePosicion = 0; // own position must be below this (255 any)
    int32_t m_nDuracion = 0;       // seasons 1..5
    int32_t m_nTemporadasRestantes = 0;
    int32_t m_nMarca = 0;          // brand 0..7; its logo is picture m_nMarca + 1

    // Fills the record as an offer for a club of division level `nivel`;
    // `europa` allows the European payment, `promocion` the promotion one.
    void GenerarOferta(int nivel, uint8_t ignorado, bool europa, bool promocion);
    // Pesetas the current match (context's competition and match) pays the
    // club; a paid cup match raises the next cup payment by the step.
    float IngresoPartido(uint32_t equipo);
    // The description in the current language (capacity bytes, cut to fit).
    char* Texto(char* salida, int capacidad, int pais) const;

    // True when the stream reports no error afterwards (the record is then
    // replaced; otherwise it stays as it was).
    bool Leer(CNXInputStream& f);
    // Throws the stream's integer on a short write.
    void Escribir(CNXOutputStream& f) const;
};
