// CHumanoEquipoClub: the club model's club office of a human-managed club
// (the team record's CHumanoEquipo, created through the installed steps when
// a team is given to a manager): the notice queues, the 52 weekly statements
// and league positions, the loans, the shop, the catering, the TV and sponsor
// contracts with their pending offers, the staff, the transfer portfolio, the
// match counts per competition, the hoardings and the training.
//
// Stream form (little-endian; a flag is a byte 0/1 telling whether an
// object follows): u32 manager index; per week 0..51 the statement
// (club/balancesemanal.h) and u8 league position; 4 f32 loan amounts; 4 u32
// loan terms; the merchandising; flag and TV contract; per pending TV offer
// byte 1 and the offer, then byte 0; i32 chosen TV offer; f32 TV money of the
// last match and accumulated; flag and sponsor contract; u8 offer count and
// the offers; i32 chosen sponsor; f32 sponsor money of the last match and
// accumulated; flag and the secretary's search; flag and the youth scout's
// search; u8 portfolio count and the entries; u8 match streak; u8 weeks in
// the red; u32 weeks after week 3; u32 match-count entries and per entry u32
// competition id and u8 matches; u8 tactics seen; u8 second screen flag; the
// hoardings; the catering; the training; u8 home matches this week; u8
// automatic flags (bit 0 catering, bit 1 shop, bit 2 hoardings); the nine
// queues; per staff kind 0..10 a flag and the member.
#pragma once
#include <cstdint>

#include "club/balancesemanal.h"
#include "club/cartera.h"
#include "club/catering.h"
#include "club/listaavisos.h"
#include "club/merchandising.h"
#include "core/empleados.h"
#include "core/humanoequipo.h"
#include "platform/lienzo/lista.h"

class CBusquedaJugadores;
class CBusquedaJuveniles;
class CContratoSponsor;
class CContratoTV;
struct CContratoValla;
class CEntrenamientoClub;
class CEquipo;
class CListaVallas;
class CNXInputStream;
class CNXOutputStream;

// Puts `nuevo` in the place of the object `propio` owns, deleting the old one unless it is the same.
template <class T, class U>
void CambiarPropio(T*& propio, U* nuevo)
{
    if (propio != nuevo)
        delete propio;
    propio = nuevo;
}

struct CPartidosCompeticion {
    uint32_t m_nCompeticion = 0;
    uint8_t m_nPartidos = 0;
};

class CHumanoEquipoClub : public CHumanoEquipo {
public:
    static constexpr int kNumSemanas = 52;
    static constexpr int kNumPrestamos = 4;
    static constexpr int kNumEmpleados = 11;
    static constexpr int kMaxCartera = 15;
    static constexpr int kMaxSponsors = 255;

    uint8_t m_bCateringAutomatico = 0;
    uint8_t m_bTiendaAutomatica = 0;
    uint8_t m_bVallasAutomaticas = 0;
    CColasAvisos m_Colas;
    CLista<CEntradaCartera> m_aCartera;
    CBalanceSemanal m_aBalances[kNumSemanas];
    uint8_t m_anPosiciones[kNumSemanas] = {};
    CMerchandising m_Merchandising;
    CCatering m_Catering;
    float m_afPrestamos[kNumPrestamos] = {};      // current amount of each loan slot
    uint32_t m_anPlazos[kNumPrestamos] = {};      // term of each loan slot, weeks
    CContratoTV* m_pContratoTV = nullptr;         // owned, or none
    int32_t m_nOfertaTV = -1;                     // chosen pending offer, -1 none
    CLista<CContratoTV*> m_aOfertasTV;            // owned pending offers
    float m_fTVPartido = 0.0f;
    float m_fTVAcumulado = 0.0f;
    CContratoSponsor* m_pSponsor = nullptr;       // owned, or none
    CLista<CContratoSponsor*> m_aSponsors;        // owned offers (at most 255)
    int32_t m_nSponsorElegido = -1;
    float m_fSponsorPartido = 0.0f;
    float m_fSponsorAcumulado = 0.0f;
    CEmpleado* m_apEmpleados[kNumEmpleados] = {}; // owned; slot k holds kind k
    CBusquedaJugadores* m_pBusqueda = nullptr;    // owned technical secretary's search, or none
    CBusquedaJuveniles* m_pJuveniles = nullptr;   // owned youth scout's search, or none
    uint32_t m_nRachaPartidos = 0;
    uint32_t m_nSemanasNegativo = 0;              // consecutive weeks opened in the red
    uint32_t m_nSemanasTras3 = 0;                 // weekly economies run after week 3
    CLista<CPartidosCompeticion> m_aPartidosCompeticion;  // sorted by competition id
    uint8_t m_bTacticasVistas = 0;
    uint8_t m_bSegundaPantalla = 0;
    CListaVallas* m_pVallas = nullptr;            // owned
    uint8_t m_nPartidosCasa = 0;                  // home matches this week
    // Not streamed: each week's balance when it opened and its lowest balance.
    double m_adApertura[kNumSemanas] = {};
    double m_adMinimo[kNumSemanas] = {};
    // Not streamed: the low confidences that the board has already warned about while they stay
    // under its line (kConfianzaAficion, kConfianzaDirectiva); a loaded game warns once more.
    static constexpr uint8_t kConfianzaAficion = 1, kConfianzaDirectiva = 2;
    uint8_t m_nConfianzasAvisadas = 0;

    explicit CHumanoEquipoClub(int nivel = 0);
    ~CHumanoEquipoClub() override;

    // The training record as the club model's own form (null when none).
    CEntrenamientoClub* GetEntrenamiento() const;
    // Replaces the training record (the office owns it).
    void SetEntrenamiento(CEntrenamientoClub* entrenamiento);
    void SetVallas(CListaVallas* vallas);

    void Iniciar(uint32_t indiceManager, int nivel, double saldoInicial, int pais);

    // ---- Staff ----
    void SetEmpleado(int tipo, CEmpleado* empleado);
    CEmpleado* GetEmpleado(int tipo) const override;
    int GetNumEmpleados() const;
    void VaciarEmpleados();

    // ---- Searches (club/busquedaoficina.cpp) ----
    // Each deletes the search the office held and keeps the new one (or none).
    void SetBusquedaSecretario(CBusquedaJugadores* busqueda);
    void SetBusquedaJuveniles(CBusquedaJuveniles* busqueda);
    // One week of the secretary's (0) or the scout's (1) search: -1 when it
    // did not run this week, else 1 when it found someone and 0 when not.
    int AvanzarBusqueda(int cual) override;

    // ---- Notices ----
    void RecibirAviso(const CNXAviso& aviso) override;
    bool TieneRemitente(int cola) const;
    void QuitarAvisosTemporada();
    // An equal notice, or the notices of a type about a player, leave the queues.
    void BorrarAviso(const CNXAviso& aviso) override { m_Colas.BorrarAvisoColas(aviso); }
    void QuitarAvisosTipoJugador(uint32_t tipo, uint32_t jugador) override { m_Colas.QuitarAvisoColas(tipo, jugador); }
    void QuitarAvisosTipo(uint32_t tipo) override { m_Colas.QuitarTipoColas(tipo); }
    void VaciarColasAvisos() override { m_Colas.VaciarColasAvisos(); }

    // ---- Portfolio ----
    void SetTamanoCartera(int n);
    void VaciarEntradas() { SetTamanoCartera(0); }
    float CosteCartera();

    // ---- TV and sponsor ----
    // The chosen pending offer becomes the contract; its fee is booked as TV
    // income of the competition. Every other offer goes.
    void AceptarOfertaTV(CEquipo& equipo, uint32_t competicion);
    void VaciarOfertasTV();
    // A copy of the chosen offer becomes the contract; its league amount is
    // booked as sponsor income of the competition.
    void AceptarSponsor(CEquipo& equipo, uint32_t competicion);
    void VaciarSponsors();
    // Writes the club's shirt textures with the chosen sponsor offer's badge
    // (club/camisetas.h); nothing without a chosen offer or a manager.
    void ComponerCamisetas();

    // ---- Match counts ----
    void ContarPartidoCompeticion(uint32_t competicion) override;
    int GetPartidosCompeticion(uint32_t competicion) const override;
    int BuscarPartidosCompeticion(uint32_t competicion) const;
    void VaciarPartidosCompeticion() { m_aPartidosCompeticion.RemoveAll(); }

    // ---- Hoardings ----
    // Accepts the offers in order while places remain on the side.
    void ContratarVallas(CLista<CContratoValla*>& ofertas, int lado);
    void GestionarVallas(const CEquipo& equipo);
    // The open offers of a side in the order the club takes them: by value per board, best first,
    // with a groundsman of level 5 or more (from level 8 equal values by the shorter contract), else
    // in the list's order.
    CLista<CContratoValla*> OfertasVallas(int lado) const;

    // ---- Weeks and seasons ----
    CBalanceSemanal& BalanceActual() { return m_aBalances[SemanaActual()]; }
    const CBalanceSemanal& BalanceActual() const { return m_aBalances[SemanaActual()]; }
    static int SemanaActual();
    void CambioTemporada(CEquipo& equipo) override;
    void AbrirSemana(CEquipo& equipo) override;
    void EconomiaSemanal(CEquipo& equipo) override;
    // Statement reads and the loan writes of the week opening.
    const CNXDate& GetFechaSemana(int i) const override { return m_aBalances[i % kNumSemanas].m_Fecha; }
    void SetFechaSemana(const CNXDate& fecha) { BalanceActual().m_Fecha = fecha; }
    double GetSaldoSemana(int i) const { return m_aBalances[i % kNumSemanas].m_dSaldo; }
    float GetPrestamoSemana(int i, int ranura) const;
    int GetSemanasPrestamo(int i, int ranura) const;
    void SetPrestamoSemana(int ranura, float x);
    void SetSemanasPrestamo(int ranura, int n);
    void BorrarPrestamo(int ranura);
    void SetPlazoPrestamo(int ranura, uint32_t n);

    // ---- The team's steps (the calendar and match operations of the team
    // record reach the office through these) ----
    void QuitarAvisosJugadorEquipo(uint32_t jugador, uint32_t equipo) override { m_Colas.QuitarJugadorEquipoColas(jugador, equipo); }
    void QuitarDeCartera(uint32_t jugador) override;
    double GetSaldoApertura(int i) const override { return m_adApertura[i % kNumSemanas]; }
    double GetSaldoMinimo(int i) const override { return m_adMinimo[i % kNumSemanas]; }
    void SetSaldoMinimo(int i, double saldo) override { m_adMinimo[i % kNumSemanas] = saldo; }
    void FinanzasSemana(CEquipo& equipo) override;
    // A payment (naturalisations): booked as a nationalization cost.
    void Pagar(CEquipo& equipo, float importe) override;
    void IniciarBalances(CEquipo& equipo) override;
    void GenerarOfertasVallas(int lado, CEquipo& equipo) override;
    // Before a match of competition v (x the team's own): the TV and sponsor
    // money of the contracts in force, and sponsor offers in the first
    // eighteen matchdays of the league when the club has no sponsor.
    void IngresosTelevisionSponsor(CEquipo& equipo, uint32_t v, uint32_t x, int jornada, bool enCasa) override;
    void PagarMulta(float importe) override;
    void MarcarRequisito(uint32_t bits) override;
    void AnotarTaquilla(uint32_t competicion, float importe, uint32_t local, uint32_t visitante) override;
    void AnotarIngresoVallas(uint32_t competicion) override;
    void PartidoEnCasa(CEquipo& equipo, int espectadores) override;
    // The catering's price index (the supporters' mood), -1 without outlets.
    int ActualizarCatering(CEquipo& equipo) override;
    void AnotarPrimaPartido(float importe, uint32_t local, uint32_t visitante) override;
    void AnotarPrimaJugador(float importe) override;
    // After a match: with a contract in force the pending offers go; else the
    // chosen one is signed.
    void DecidirOfertasTelevisionSponsor(CEquipo& equipo) override;
    // Not in a friendly game: the manager's season records take the match;
    // at the own stadium the hoardings' per-match step, then their automatic
    // management when the office's flag is set.
    void RegistrarPartido(CEquipo& equipo, bool enCasa) override;
    // The manager's records: with `temporada` his season block is reset and
    // starts recording for this team, else his overall block is reset.
    void IniciarRecordsManager(CEquipo& equipo, bool temporada) override;
    // The team whose manager runs this office (null when none).
    CEquipo* EquipoDeOficina() const;

    // ---- Stream ----
    // Throws nothing: false at the first short read (the parts read stay).
    bool Leer(uint32_t equipo, CNXInputStream& f);
    bool Escribir(CNXOutputStream& f) const;
    // The saved game and the online team data carry the whole office as its
    // main part (the form above, then u8 failed objective checks and every
    // week's f64 opening and lowest balance); a failure throws the stream's
    // integer.
    void EscribirOnline(CNXOutputStream& f) const override;
    void LeerOnline(uint32_t equipo, CNXInputStream& f) override;
};

// The kind of staff member that owns a queue (11: no single member).
int TipoEmpleadoMensaje(int cola);

// The club model's office of a team, or null (computer-managed, or a plain record).
CHumanoEquipoClub* OficinaClub(const CEquipo& equipo);
// Files a notice for a team: into its office; a computer-managed affiliate
// passes it to its parent (option 5); otherwise it is dropped.
void EnviarAvisoEquipo(CEquipo& equipo, const CNXAviso& aviso);
void EnviarAvisoEquipo(CEquipo& equipo, uint32_t tipo, uint32_t valor = 0);
