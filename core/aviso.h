// CNXAviso: one message to a club's manager (a notice type, a player, a team,
// an amount and two optional texts), and CAvisoFechado, a notice with the game
// date it was received. The wording comes from the notice templates
// (core/plantillasavisos.h); a notice holds only its values.
//
// Stream form of a notice (little-endian): u32 type, u32 variant, u32 player,
// u32 team, u32 amount, u8 length of text 1 (0 absent) and its bytes without a
// terminator, the same for text 2, u8 first flag, u8 read flag.
#pragma once
#include <cstdint>

#include "core/fecha.h"

class CNXInputStream;
class CNXOutputStream;

class CNXAviso {
public:
    static constexpr int kMaxTexto = 255;  // a text's stream length is one byte

    uint32_t m_nTipo = 0;      // notice type; 0 = no notice
    uint32_t m_nVariante = 0;  // 1-based text variant of the template; 0 = not chosen yet
    uint32_t m_nJugador = 0;   // player id; 0 none
    uint32_t m_nEquipo = 0;    // team id; 0 none
    uint32_t m_nValor = 0;     // amount shown through {D1} or {F1}
    char* m_pszTexto1 = nullptr;  // owned text ({S2}), or absent
    char* m_pszTexto2 = nullptr;  // owned text ({S3}), or absent
    uint8_t m_bMarca = 0;      // first flag, copied and streamed
    uint8_t m_bLeido = 0;      // set once a notice screen has shown the text

    CNXAviso() = default;
    explicit CNXAviso(uint32_t tipo) { Iniciar(tipo); }
    CNXAviso(const CNXAviso& otro) { *this = otro; }
    CNXAviso(CNXAviso&& otro) noexcept;
    CNXAviso& operator=(const CNXAviso& otro);
    CNXAviso& operator=(CNXAviso&& otro) noexcept;
    ~CNXAviso() { LiberarTextos(); }

    // Type set; every other value 0, both texts absent, flags 0.
    void Iniciar(uint32_t tipo);
    void IniciarValores(uint32_t tipo, uint32_t jugador, uint32_t equipo);
    // Texts are copied when given (cut to 255 bytes), absent otherwise.
    void IniciarTextos(uint32_t tipo, uint32_t valor, const char* texto1, const char* texto2);
    void IniciarCompleto(uint32_t tipo, uint32_t jugador, uint32_t equipo, uint32_t valor, const char* texto1,
                         const char* texto2);
    // All five numbers 0, both texts freed, flags 0.
    void Limpiar();
    void LiberarTextos();
    void SetTexto1(const char* texto);
    void SetTexto2(const char* texto);

    // Same type, player, team and amount, and each text equal (both absent, or
    // both present with the same bytes). Variant and flags are not compared.
    bool operator==(const CNXAviso& otro) const;
    bool operator!=(const CNXAviso& otro) const { return !(*this == otro); }

    // False on a short read (the notice then keeps what it held). Reading
    // throws nothing.
    bool Leer(CNXInputStream& f);
    // Throws the stream's integer on a short write (inside a record's Save).
    void Escribir(CNXOutputStream& f) const;
    // Reads like Leer but throws the stream's integer on a short read.
    void LeerOrThrow(CNXInputStream& f);

private:
    // Another notice's numbers and flags (all but its texts), for the assignments.
    void CopiarNumeros(const CNXAviso& otro);
};

// A notice and the game date it was received (the context's current date).
class CAvisoFechado {
public:
    CNXAviso m_Aviso;
    CNXDate m_Fecha;

    CAvisoFechado() = default;
    explicit CAvisoFechado(const CNXAviso& aviso);

    // The notice stream, then the date (u8 day, u8 month, u16 year). Both
    // throw the stream's integer on a short transfer.
    void Leer(CNXInputStream& f);
    void Escribir(CNXOutputStream& f) const;
};

// A copy of a text in a new owned buffer (null for null), cut to `maximo`
// bytes. Throws the failed-allocation exception when memory runs out.
char* DuplicarTexto(const char* texto, int maximo = CNXAviso::kMaxTexto);
