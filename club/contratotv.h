// CContratoTV: a club's television rights contract (a fee for all the rights
// and payments per televised match of certain kinds, for some years), the
// generation of offers by the club's level, the money of one match and the
// description text. Amounts are millions of pesetas.
//
// Stream form (little-endian): the seven amounts as u32 in field order, then
// u8 position limit, u8 years, u8 years left, u8 draw.
#pragma once
#include <cstdint>

class CEquipo;
class CNXInputStream;
class CNXOutputStream;

class CContratoTV {
public:
    static constexpr uint8_t kCualquierPosicion = 255;

    uint32_t m_nTodos = 0;         // fee for all the rights
    uint32_t m_nPromocion = 0;     // promotion match
    uint32_t m_nPrimerCopa = 0;    // first national cup match
    uint32_t m_nCopaActual = 0;    // next national cup match (grows by the increment)
    uint32_t m_nIncrementoCopa = 0;
    uint32_t m_nEuropa = 0;        // each European cup match
    uint32_t m_nLiga = 0;          // league match against a top-five rival
    uint8_t m_nLimitePosicion = 0; // own position must be below this (255 any)
    uint8_t m_nAnos = 0;           // duration in years
    uint8_t m_nAnosRestantes = 0;
    uint8_t m_nSorteo = 0;         // a draw 0..5 kept with the contract

    // Fills the record with a new offer for a club of level code `nivel`
    // (the country is not used); `europa`: it plays a European cup this
    // season; `promocion`: its league has a promotion match.
    void GenerarOferta(int nivel, int pais, bool europa, bool promocion);
    // Pesetas the current match (the context's competition and match) earns
    // the team; a paid national cup match raises the next one's amount.
    float IngresoPartido(const CEquipo& equipo);
    // The description in the current language (capacity bytes, cut to fit).
    char* Texto(char* salida, int capacidad, int pais) const;
    bool Distinto(const CContratoTV& otro) const;

    // False on a stream error; reading leaves the record as it was then.
    bool Leer(CNXInputStream& f);
    // Throws the stream's integer on a short write.
    void Escribir(CNXOutputStream& f) const;
};

// Id of the national cup of a country (2, 3, 12, 19, 22, 24, 27, 30, 36, 47),
// 0 for any other.
uint32_t CopaNacionalDePais(int pais);
// Whether a competition id is a national cup that pays per televised match
// (3000, 3001, 3003, 3004, 3005, 3007, 3008, 3009, 3010).
bool EsCopaNacionalPagada(uint32_t competicion);
