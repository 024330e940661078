// The client actions on players of an online game (youth promotion, offer changes, insurance, the
// offer check), the news store, and the transfer market: the transfer and loan lists, listing and
// unlisting players, transfer and loan offers with the host's checks, their answers and withdrawal,
// and the rival view. Actions travel from a client to the host, which carries them out when it
// reads them, and only for a team that the sending user runs in the session's user table.
#pragma once
#include <cstdint>
#include <string>

#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "online/data/base.h"

class CEquipo;
class CJugador;

inline constexpr uint32_t ParteAltaClave(uint32_t clave) { return clave >> 16; }
inline constexpr uint32_t ParteBajaClave(uint32_t clave) { return clave & 0xFFFF; }

// What every action shares: the key writer of a client (the host writes nothing), the host's test
// that the sender runs the acting team (a refusal is logged), and the log.
class CVTDAAccion {
public:
    static bool EscribirClave(const CVTDABase& o, CNXOutputStream& f);
    // On the host: whether the sender of `o` runs `equipo`; false logs the refusal.
    static bool SocioDe(const CVTDABase& o, uint32_t equipo, const char* accion);
    static void Log(const CVTDABase& o, const std::string& linea);
};

// Values a client puts in place before sending a loan offer (the player card's loan page).
extern thread_local uint32_t ValorCesionOnline;
extern thread_local uint8_t CesionAFilialOnline;

// The highest transfer fee the host takes for a player from a club: the release clause plus
// 50,000,000 when his contract has one, else the division's clause for him times 1.8 (at least a
// tenth of the club's money for transfers), never above the club's money of the current week.
double TopeOfertaTraspaso(const CEquipo& club, const CJugador& jugador, int semana);

#define KLB_CLASE_MERCADO_VTDA(Nombre, Base)          \
    class Nombre : public CVTDAClase<Nombre, Base> { \
    public:                                          \
        KLB_CLASE_VTDA(Nombre, 2);                   \
        bool ClaveRelacionada(FabricaVTDA c, uint32_t k, uint32_t& s) override;

#define KLB_FIN_CLASE_MERCADO_VTDA };

// ---- Actions on a player and the news store

KLB_CLASE_MERCADO_VTDA(CVTDAPromocionarJuvenilEquipo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAModifOfertaJugadorEquipo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAModifOfertaJugadorEquipoContrato, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAEquipoContratoModifOfertaJugadorEquipo, CVTDAConClave)
    bool ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s) override;
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAEquipoContratoModifOfertaJugadorEquipoContrato, CVTDAConClave)
    bool ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s) override;
KLB_FIN_CLASE_MERCADO_VTDA
// Keyed by the player id; the level 1..3 follows the key.
KLB_CLASE_MERCADO_VTDA(CVTDACambiarTipoSeguroJugador, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAComprobarOfertaSegunCotizacion, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAEquipoComprobarOfertaSegunCotizacion, CVTDAConClave)
    bool ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s) override;
KLB_FIN_CLASE_MERCADO_VTDA

// The news store (keyed, but no key travels: the key stays as set).
class CVTDANoticias : public CVTDAClase<CVTDANoticias, CVTDAConClave> {
public:
    KLB_CLASE_VTDA(CVTDANoticias, 2);
};

// ---- The market lists (no key) and the listing actions (key: player id)

KLB_CLASE_MERCADO_VTDA(CVTDAListaVentas, CVTDASinClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAListaCedibles, CVTDASinClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAJugadorVenta, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAJugadorVentaNo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAJugadorCedible, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAJugadorCedibleNo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA

// ---- Offers, answers and withdrawal (key: ClaveEquipoJugador of the player and the offering club)

KLB_CLASE_MERCADO_VTDA(CVTDAOfertaJugadorEquipo, CVTDAConClave)
    bool ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s) override;
    COfertaJugador m_Terminos;  // the contract terms to the player
    COfertaClub m_OfertaClub;   // the fee to his club
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAOfertaJugadorEquipoContrato, CVTDAConClave)
    bool ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s) override;
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAOfertaCesionJugadorEquipo, CVTDAConClave)
    uint32_t m_nValorCesion = 0;
    uint8_t m_bAFilial = 0;
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAOfertaCesionJugadorEquipoContrato, CVTDAConClave)
    bool ClaveRelacionadaInversa(FabricaVTDA c, uint32_t k, uint32_t& s) override;
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAAceptarOfertaEquipo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDARechazarOfertaEquipo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAAceptarOfertaCesionEquipo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDARechazarOfertaCesionEquipo, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
KLB_CLASE_MERCADO_VTDA(CVTDAEliminarOfertaAJugador, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA
// The team the line-up screens show (key: team id); the key travels both ways.
KLB_CLASE_MERCADO_VTDA(CVTDAVerRival, CVTDAConClave)
KLB_FIN_CLASE_MERCADO_VTDA

#undef KLB_CLASE_MERCADO_VTDA
#undef KLB_FIN_CLASE_MERCADO_VTDA

// The notices of an answered transfer offer, to the offering club: pending and accepted.
inline constexpr uint32_t kAvisoOfertaPendienteVTDA = 1021;
inline constexpr uint32_t kAvisoOfertaAceptadaVTDA = 1098;
