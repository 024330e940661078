// CFiguraJugador: the human figure a player moves as. It plays the animation catalogue's records on
// the match's animation set, and the player's ground motion is its records' displacement: the
// player asks for a gait towards a point (steering with turn records, sideways and backwards
// cycles), the figure steps once a tick and the player stands where it stands.
#pragma once
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/humanosim.h"

class CJugadorSim;

class CFiguraJugador : public CHumanoSim {
public:
    // A figure of the player's side and line-up slot, with the speed byte of his entry (0..255).
    CFiguraJugador(CJugadorSim& jugador, int velocidadFicha);

    // Every player moves as a 190 cm figure, so that the displacement scale is the same for all.
    int Altura() const override { return 190; }
    int Velocidad() const override { return m_nVelocidadFicha; }
    bool PoseeBalon() const override;
    // The last record in his animation queue is of catalogue kind `tipo` (false with the queue empty).
    bool UltimoEnColaDeTipo(int tipo);
    bool BajoControlUsuario() const override;
    // His chase of a low ball (action 28 with its flag raised by the run for it).
    bool GiroDirectoEnPersecucion() const override;
    // The kick step's strike is the player's pass or shot under way, from the record's hook point.
    void GolpearAhora() override;
    // The player readies the strike (CJugadorSim::PrepararGolpeo).
    void PrepararGolpeo(C3DPoint& objetivo) override;
    bool PuedeIntervenir() const override;
    // The reception records (kinds 12, 65 and 68) take the ball through the player's own contact
    // step (CJugadorSim::ContactoRecepcion); every other kind holds it as any figure does.
    bool ContactoEnFotogramas(int desde, int hasta) override;
    // A tackle record the player goes in with (CJugadorSim::IniciarEntradaFigura) has the player's
    // tackle as its stoppage step, a frame a tick (CJugadorSim::PasoEntrada). The face it shows is
    // the drawn figure's, by the kind played.
    void PasoParada() override;
    // The goalkeeper's and the fallen man's hooks are the player's (CJugadorSim::PasoEstirada and
    // the others); a dive's own step is his (CJugadorSim::PasoEstiradaFigura).
    void PasoBalonEnManos() override;
    void PasoEstirada() override;
    void PasoSaqueManos() override;
    void EnSuelo() override;
    bool EnAreaPropiaHumano(const C3DPoint& p) const override;
    bool DentroDePorteriaHumano(const C3DPoint& p) const override;
    // A record of a kind queued until it is the one playing (a stoppage's, a throw's), from its
    // first frame; true when it plays.
    bool JugarHastaActual(int registro, int tipo) { return PonerHastaActual(registro, tipo) && RegistroActual() == registro; }

    CJugadorSim* m_pJugador;
    int m_nVelocidadFicha;
};

template <class Busqueda>
bool CJugadorSim::RematarConRegistro(CFiguraJugador& f, uint8_t primera, Busqueda buscar)
{
    FiguraAlJugador(f);
    f.m_bSinDesplazamiento = 1;
    const bool puesto = buscar();
    f.m_bSinDesplazamiento = 0;
    if (!puesto || !RegistroConVentanaEnCurso(f))
        return false;
    EmpezarRemateFigura(f, primera);
    return true;
}
