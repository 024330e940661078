// CListaVallas: the advertising hoardings of a human-managed club: contracts
// on the four sides of the pitch (sides 0 and 2 hold 6 places, 1 and 3 hold
// 10), offered by advertisers after every home match and accepted by the
// manager or the automatic management; active contracts pay a price per match.
//
// Stream form (little-endian): u32 contract count; per contract u32
// duration, u32 matches left, u32 total price, u32 side, u32 places, u32
// price per match, u8 active, u8 position.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CEquipo;
class CNXInputStream;
class CNXOutputStream;

struct CContratoValla {
    static constexpr uint8_t kSinPosicion = 255;

    uint32_t m_nDuracion = 0;    // matches the contract runs
    uint32_t m_nQuedan = 0;      // matches left
    uint32_t m_nPrecioTotal = 0; // pesetas
    uint32_t m_nLado = 0;        // 0..3
    uint32_t m_nPlazas = 0;      // 1..6 hoarding places
    uint32_t m_nPrecioPartido = 0;  // set on activation
    uint8_t m_bActivo = 0;       // 0 offer, 1 accepted
    uint8_t m_nPosicion = kSinPosicion;  // 0..15 where the board stands

    // On activation: matches left = duration, price per match = total / duration.
    void Activar(bool activo);
    // Fills a new offer for the side (draws: duration, places; then the price
    // from the team's division and objective levels and its TV contract).
    void Generar(int lado, const CEquipo& equipo, int posicion, uint32_t tope, bool conTV);
};

class CListaVallas {
public:
    static constexpr int kNumLados = 4;
    static constexpr int kMaxOfertas = 8;

    CLista<CContratoValla*> m_aContratos;  // owned, in creation order
    uint32_t m_nPartidosRestantes = 10;    // caps the duration of new offers
    uint32_t m_nPartidosJugados = 0;

    CListaVallas() = default;
    CListaVallas(const CListaVallas&) = delete;
    CListaVallas& operator=(const CListaVallas&) = delete;
    virtual ~CListaVallas();

    static int Capacidad(int lado) { return (lado == 1 || lado == 3) ? 10 : 6; }
    int ContarActivas(int lado) const;
    int ContarOfertas(int lado) const;
    int PlazasOcupadas(int lado) const;
    int GetLibres(int lado) const { return Capacidad(lado) - PlazasOcupadas(lado); }
    int Ocupacion(int lado) const { return PlazasOcupadas(lado) * 100 / Capacidad(lado); }
    CContratoValla* GetActiva(int n, int lado) const;
    CContratoValla* GetOferta(int n, int lado) const;
    uint32_t IngresoSemanal() const;
    void GenerarOfertas(int lado, const CEquipo& equipo);
    // The per-match step after a home match.
    void PartidoJugado(const CEquipo& equipo);
    void Vaciar();

    // False on a short read (the contracts read so far stay).
    bool Leer(CNXInputStream& f);
    void Escribir(CNXOutputStream& f) const;
};
