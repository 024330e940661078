// The commentary's step: the event timers, the detection of each kind of event in the match sound's
// state, the choice of the most urgent ripe event, the phrase players, and the competition keyword
// text with the phrase of the match start.
#include "simulator/sound/comentarista.h"

#include <cstring>

#include "simulator/sound/sonidopartido.h"

namespace {

// Gives the sound library only once it has started, so callers treat a missing library and one
// that is not started alike.
CTQ4SoundManager* BibliotecaComentario()
{
    CTQ4SoundManager* m = TQ4_Man();
    return m && m->m_bIniciado ? m : nullptr;
}

// The team of a side value (1 side 0, 2 side 1), and the other side's.
int EquipoDeLado(const CSonidoPartido& s, int lado)
{
    // Values other than 1 and 2 give team 0 instead of indexing outside the pair.
    return lado == 1 || lado == 2 ? static_cast<int>(s.m_nEquipos[lado - 1]) : 0;
}
int OtroEquipoDeLado(const CSonidoPartido& s, int lado)
{
    // Subtracting from 2 picks the opposite entry: side 1 reads index 1 and side 2 reads index 0.
    return lado == 1 || lado == 2 ? static_cast<int>(s.m_nEquipos[2 - lado]) : 0;
}

}  // namespace

// One row per event number, holding the shortest and longest age in seconds and the priority,
// where the lower number wins. Row 7, {0, 12, 1}, can be spoken at once, waits up to 12 seconds
// and gives way only to row 1. The position is the event number used by DetectarEvento, so rows
// cannot be reordered or removed alone.
const CComentarista::SFilaEvento CComentarista::kEventos[kNumEventos] = {
    {0, 1, 30}, {0, 2, 0},  {0, 10, 23}, {0, 5, 2},  {0, 15, 24}, {0, 2, 4},  {0, 6, 3},  {0, 12, 1},
    {0, 3, 9},  {0, 2, 10}, {0, 1, 18},  {0, 1, 25}, {0, 2, 15},  {0, 3, 22}, {0, 1, 22}, {0, 1, 16},
    {0, 1, 17}, {0, 1, 5},  {1, 4, 8},   {1, 5, 7},  {1, 4, 6},   {0, 3, 6},  {0, 15, 20}, {0, 10, 21},
    {0, 5, 14}, {0, 3, 11}, {0, 3, 12},  {0, 3, 13}, {0, 2, 19},  {0, 3, 26}, {0, 3, 27}, {0, 3, 28},
    {0, 3, 29},
};

// ---- life ----

bool CComentarista::Iniciar(CSonidoPartido& s)
{
    // Kept even when the library is missing and the start fails, so R can still draw from the
    // sound's generator.
    m_pSonido = &s;
    CTQ4SoundManager* m = BibliotecaComentario();
    if (!m)
        return false;
    // A channel number of all ones means none is held. Starting again reuses the channel already
    // allocated instead of taking another.
    if (m_nCanal == static_cast<uint32_t>(-1))
        m_nCanal = m->ChannelAlloc();
    for (EventoComentario& e : m_Eventos)
        e = EventoComentario{};
    m_nUltimoEvento = 0;
    // With sound or commentary off at the start, the opening phrase counts as already said, so
    // switching commentary on in mid-match does not open the broadcast late.
    m_bInicioDicho = s.Ajustes().bSonido && s.Ajustes().bComentarios ? 0 : 1;
    std::memcpy(m_szClaves, s.m_szClaves, sizeof m_szClaves);
    // Ends the copied text by force, so the keyword searches stop inside the buffer whatever the
    // source held.
    m_szClaves[sizeof m_szClaves - 1] = '\0';
    m_nPoseedorSeguido = m_nPoseedorPrevio = m_nTiempoPoseedor = 0;
    m_nDivisor = 2;
    // No minute has been seen yet, so the first one counts as having crossed the mark of its
    // stretch.
    m_nUltimoMinuto = -1;
    m_bActivoAnterior = 1;
    return true;
}

void CComentarista::Terminar(CSonidoPartido&)
{
    // Asks for the manager directly, without the test for a started library, so the channel is
    // given back whenever a manager exists. It is stopped before it is freed.
    CTQ4SoundManager* m = TQ4_Man();
    if (m && m_nCanal != static_cast<uint32_t>(-1)) {
        m->Stop(m_nCanal);
        m->ChannelFree(m_nCanal);
    }
    // Cleared even without a manager. From then on Actualizar and DecirFrase find no channel and
    // leave at once.
    m_nCanal = static_cast<uint32_t>(-1);
}

int CComentarista::R(int a, int b)
{
    // Without a sound to draw from, the lower bound is returned, which keeps the result within the
    // range asked for.
    return m_pSonido ? m_pSonido->AleatorioSonido(a, b) : a;
}

bool CComentarista::Tiene(int id, int parametro) const
{
    CTQ4SoundManager* m = BibliotecaComentario();
    return m && m->HaveSource(TSoundSource{id, 0, {static_cast<int16_t>(parametro), -1, -1, -1}});
}

// ---- step ----

bool CComentarista::Actualizar(CSonidoPartido& s)
{
    // One step: detect and age the events, choose the most urgent ripe one, then speak it. A false
    // result means there is no library or channel; a step with nothing to say still returns true.
    m_pSonido = &s;
    CTQ4SoundManager* m = BibliotecaComentario();
    if (!m || m_nCanal == static_cast<uint32_t>(-1))
        return false;
    // The old state is saved before the new one is read, so both edges of the switch can be
    // recognised below.
    m_bActivoAnterior = m_bActivo;
    m_bActivo = s.m_bComentarios;
    if (!m_bActivo) {
        // Done only on the step in which commentary goes off: the running phrase fades out and the
        // waiting events are dropped, so they are not spoken when it returns.
        if (m_bActivoAnterior) {
            m->AsyncSlideVolume(m_nCanal, 0, 2000);
            for (EventoComentario& e : m_Eventos)
                e.m_nTiempo = 0;
        }
        return true;
    }
    // Ends what is left of the faded phrase before new ones go to the channel.
    if (!m_bActivoAnterior)
        m->AsyncStop(m_nCanal);
    for (int n = 0; n < kNumEventos; ++n) {
        EventoComentario& e = m_Eventos[n];
        const int minimoPropio = e.m_nEdadMinima;
        // Detection runs even while the event is already waiting, so a repeat renews its details
        // without restarting its age.
        const bool d = DetectarEvento(n, s, e);
        // The dominance form of event 2 has to wait 5 seconds before it may be spoken, unlike the
        // score at a minute mark, which is ripe at once.
        const bool dominio = n == 2 && d && e.m_nTipo == 3;
        const int maximo = kEventos[n].nMaximo * 1000;
        int& t = e.m_nTiempo;
        // An age of 0 means idle. Detection starts it at 200 and each step adds 200. Event 20,
        // with limits of 1 and 4 seconds, becomes ripe at 1000 on its fifth step and is dropped on
        // the step after reaching 4000.
        if (t > 0 && t < maximo) {
            t += 200;
            if (!dominio)
                e.m_nEdadMinima = minimoPropio;
        } else {
            // An expired event goes back to 0 even if it is detected again in this step, so it can
            // start anew one step later at the earliest.
            t = d && t == 0 ? 200 : 0;
            e.m_nEdadMinima = kEventos[n].nMinimo * 1000;
            e.m_nEdadMaxima = maximo;
            if (dominio)
                e.m_nEdadMinima = 5000;
        }
        if (t == 0)
            e.m_bDetectado = 0;
    }
    // The search starts at 1 because 0 stands for no choice. The comparison is strict, so on equal
    // priority the lower number wins: 13 goes before 14.
    int eleccion = 0;
    for (int n = 1; n < kNumEventos; ++n) {
        const EventoComentario& e = m_Eventos[n];
        if (e.m_nTiempo > 0 && e.m_nTiempo >= e.m_nEdadMinima &&
            (eleccion == 0 || kEventos[n].nPrioridad < kEventos[eleccion].nPrioridad))
            eleccion = n;
    }
    // A phrase in progress is left to finish. The exception is event 13, which may cut in unless
    // the last event spoken was the match opening, 1.
    if (m->AsyncChannelPlaying(m_nCanal)) {
        if (!(eleccion == 13 && m_nUltimoEvento != 1))
            return true;
    } else if (eleccion == 0) {
        return true;
    }
    // Shifts the history by one. DetectarDominio and the detectors of events 11, 12 and 15 read
    // the older entry, so this has to happen before the new choice is stored.
    m_nEventoAnterior = m_nUltimoEvento;
    m_nUltimoEvento = eleccion;
    Decir(eleccion, m_Eventos[eleccion]);
    m_Eventos[eleccion].m_bDetectado = 0;
    // Returns the spoken event to idle, otherwise it would still be ripe at the next step and be
    // said again.
    m_Eventos[eleccion].m_nTiempo = 0;
    return true;
}

bool CComentarista::DetectarDominio(CSonidoPartido& s, EventoComentario& e)
{
    // A count of -1 marks a value not yet known, and no comparison is made with it.
    for (int i = 0; i < 2; ++i)
        if (s.m_nCuentaA[i] == -1 || s.m_nCuentaB[i] == -1 || s.m_nGoles[i] == -1)
            return false;
    // Both sides must have at least one shot, which also keeps a goalless start with idle forwards
    // from reading as dominance. The remark needs minute 6 or later and event 2 as the older entry
    // of the history.
    if (s.m_nCuentaB[0] <= 0 || s.m_nCuentaB[1] <= 0 || m_nEventoAnterior != 2 || s.m_nMinuto <= 5)
        return false;
    const int m = m_nDivisor;
    const int A0 = s.m_nCuentaA[0], A1 = s.m_nCuentaA[1], B0 = s.m_nCuentaB[0], B1 = s.m_nCuentaB[1];
    const int G0 = s.m_nGoles[0], G1 = s.m_nGoles[1], H = s.m_nEquipoPoseedor;
    const bool h0 = s.m_bHumano[0], h1 = s.m_bHumano[1];
    const bool mitad0 = s.BalonEnMitadAtaque(0), mitad1 = s.BalonEnMitadAtaque(1);
    int clase = -1;
    // Reports whether a rule applied, separately from the class it found. A rule that applies ends
    // the search even when neither side is human; the class then stays -1 and the detection fails.
    auto regla = [&](bool aplica, bool primero, int c1, bool segundo, int c2) {
        if (!aplica)
            return false;
        clase = primero ? c1 : (segundo ? c2 : -1);
        return true;
    };
    // The rules compare possession or shots, and ask that the stronger side hold the ball in its
    // attacking half. With a divisor of 2 and possession 100 to 40, 40 is below 50: side 0 holding
    // the ball and not behind gives class 0 if it is human, or class 1 if only side 1 is.
    if (!(regla(A1 < A0 / m && G0 >= G1 && H == 1 && mitad0, h0, 0, h1, 1) ||
          regla(A0 < A1 / m && G1 >= G0 && H == 2 && mitad1, h1, 0, h0, 1) ||
          regla(B0 > 4 && B1 < B0 / m && H == 1 && mitad0, h0, 2, h1, 3) ||
          regla(B1 > 4 && B0 < B1 / m && H == 2 && mitad1, h1, 2, h0, 3) ||
          regla(m * A0 < A1 && G1 >= G0 && H == 2 && mitad1, h0, 4, h1, 5) ||
          regla(m * A1 < A0 && G0 >= G1 && H == 1 && mitad0, h1, 4, h0, 5)))
        return false;
    if (clase < 0)
        return false;
    e.m_nTipo = 3;
    e.m_nClase = static_cast<uint32_t>(clase);
    return true;
}

bool CComentarista::DetectarEvento(int n, CSonidoPartido& s, EventoComentario& e)
{
    // Fills the event's fields from the sound's record when its trigger is set and returns whether
    // it was. A field not written keeps its value from an earlier detection, so phrases must use
    // those their own event sets.
    e.m_bDetectado = 0;
    auto lado = [&](int x) {
        e.m_nEquipo = EquipoDeLado(s, x);
        e.m_nOtroEquipo = OtroEquipoDeLado(s, x);
    };
    auto ambos = [&] {
        e.m_nEquipo = static_cast<int>(s.m_nEquipos[0]);
        e.m_nOtroEquipo = static_cast<int>(s.m_nEquipos[1]);
    };
    // Rain is tested before snow, and a level counts from 26 upwards: 0 is rain, 1 snow and 2
    // neither.
    auto clima = [&]() -> uint32_t { return s.m_nLluvia >= 26 ? 0 : (s.m_nLluviaB >= 26 ? 1 : 2); };
    bool d = false;
    switch (n) {
    case 1:
        // The human's team is put first, side 0 being preferred when both are human. With no human
        // side both teams are 0.
        if (!m_bInicioDicho) {
            d = true;
            if (s.m_bHumano[0])
                ambos();
            else if (s.m_bHumano[1]) {
                e.m_nEquipo = static_cast<int>(s.m_nEquipos[1]);
                e.m_nOtroEquipo = static_cast<int>(s.m_nEquipos[0]);
            } else {
                e.m_nEquipo = e.m_nOtroEquipo = 0;
            }
            e.m_nTipo = clima();
        }
        break;
    case 2: {
        // A mark is due when the minute lies in its stretch and the last one seen was before it.
        // Going from 14 to 16 reports 15; going from 15 to 16 reports nothing. The stretch allows
        // for minutes that were skipped.
        const int M = s.m_nMinuto, L = m_nUltimoMinuto;
        static constexpr int kHitos[8][3] = {{15, 29, 15}, {30, 39, 30}, {40, 44, 40}, {45, 59, 45},
                                             {60, 74, 60}, {75, 84, 75}, {85, 89, 85}, {90, 104, 90}};
        for (const auto& h : kHitos)
            if (M >= h[0] && M <= h[1] && L <= h[0] - 1) {
                d = true;
                ambos();
                e.m_nTipo = 1;
                e.m_nClase = static_cast<uint32_t>(h[2]);
                e.m_nDato1 = static_cast<uint32_t>(s.m_nGoles[0]);
                e.m_nDato2 = static_cast<uint32_t>(s.m_nGoles[1]);
                break;
            }
        // Dominance is looked for only when no minute mark is due, so the two forms never
        // overwrite each other's type.
        if (!d && DetectarDominio(s, e)) {
            d = true;
            ambos();
        }
        // An unknown minute is not remembered, or the next valid one would seem to cross a mark
        // again.
        if (M != -1)
            m_nUltimoMinuto = M;
        break;
    }
    case 3:
        if (s.m_bPedirMarcador) {
            d = true;
            ambos();
            e.m_nTipo = static_cast<uint32_t>(s.m_nGoles[0]);
            e.m_nClase = static_cast<uint32_t>(s.m_nGoles[1]);
        }
        break;
    case 4:
        if (s.m_nEvento36 != 0) {
            d = true;
            ambos();
            e.m_nTipo = static_cast<uint32_t>(s.m_nEvento36);
            e.m_nClase = s.m_bEvento36A != 0;
            e.m_nDato1 = s.m_bEvento36B != 0;
            e.m_nDato2 = static_cast<uint32_t>(s.m_nGoles[0]);
            e.m_nDato3 = s.m_nGoles[1];
            e.m_nDato4 = static_cast<int32_t>(clima());
        }
        break;
    case 5:
        if (s.m_nDisparoEquipo != 0) {
            d = true;
            lado(s.m_nDisparoEquipo);
            e.m_nJugador = static_cast<int32_t>(s.m_nDisparoJugador);
            e.m_nTipo = s.m_nDisparoTipo;
        }
        break;
    case 6:
        if (s.m_nParadaEquipo != 0) {
            d = true;
            lado(s.m_nParadaEquipo);
            e.m_nTipo = s.m_nParadaEstilo;
            e.m_nClase = s.m_nParadaContacto;
        }
        break;
    case 7:
        if (s.m_nGolEquipo != 0) {
            d = true;
            lado(s.m_nGolEquipo);
            e.m_nJugador = static_cast<int32_t>(s.m_nGolJugador);
            // As posted by AnunciarGolSonido, the type is the own-goal mark and the class tells
            // whether the goal left the score level.
            e.m_nTipo = s.m_bGolA != 0;
            e.m_nClase = s.m_bGolC != 0;
            e.m_nDato1 = s.m_nGolValorA;
            e.m_nDato2 = s.m_nGolValorB;
            e.m_nDato3 = s.m_bGolB != 0;
        }
        break;
    case 8:
        if (s.m_nToqueEquipo != 0) {
            d = true;
            lado(s.m_nToqueEquipo);
            e.m_nJugador = static_cast<int32_t>(s.m_nToqueJugador);
            e.m_nTipo = s.m_nToqueTipo;
        }
        break;
    case 9:
        if (s.m_nPuntoEquipo != 0) {
            d = true;
            lado(s.m_nPuntoEquipo);
            e.m_nTipo = s.m_nPuntoValor;
        }
        break;
    case 10:
        if (s.m_nJugadaTipo != 0) {
            d = true;
            lado(static_cast<int>(s.m_nJugadaEquipo));
            e.m_nJugador = static_cast<int32_t>(s.m_nJugadaJugador);
            e.m_nTipo = static_cast<uint32_t>(s.m_nJugadaTipo);
            e.m_nClase = s.m_nJugadaValor;
        }
        break;
    case 11:
        // Spoken about one time in four and not when the older entry of the history is this same
        // event. The draw comes last, so the generator is used only when there is something to
        // say.
        if (s.m_nAccionEquipo != 0 && m_nEventoAnterior != 11 && s.AleatorioSonido(0, 100) <= 24) {
            d = true;
            lado(s.m_nAccionEquipo);
            e.m_nJugador = static_cast<int32_t>(s.m_nAccionJugador);
        }
        break;
    case 12:
        if (s.m_nAccionEquipoB != 0 && m_nEventoAnterior != 12 && s.AleatorioSonido(0, 100) <= 24) {
            d = true;
            lado(s.m_nAccionEquipoB);
            e.m_nJugador = static_cast<int32_t>(s.m_nAccionJugadorB);
        }
        break;
    case 13:
        if (s.m_nJugadorPresentado != 0) {
            d = true;
            e.m_nTipo = 1;
            e.m_nJugador = s.m_nJugadorPresentado;
        }
        break;
    case 14:
        // While nobody has the ball the tracking stands still, so a player who loses and regains
        // it continues the same spell.
        if (s.m_nPoseedor != static_cast<uint32_t>(-1)) {
            const int p = static_cast<int>(s.m_nPoseedor);
            if (p == m_nPoseedorSeguido) {
                m_nTiempoPoseedor += 200;
            } else {
                m_nPoseedorPrevio = m_nPoseedorSeguido;
                m_nPoseedorSeguido = p;
                m_nTiempoPoseedor = 0;
            }
            // Fires when the ball has passed from one known player to another outfield player who
            // has kept it in play beyond 250. As time grows by 200, that is the second step after
            // the change, at 400.
            if (m_nPoseedorSeguido != 0 && m_nPoseedorPrevio != 0 && m_nPoseedorSeguido != m_nPoseedorPrevio &&
                !s.m_bPoseedorQuieto && s.m_bPoseedorJugando && m_nTiempoPoseedor > 250 &&
                m_nTiempoPoseedor < 23456) {
                // Parks the time at the upper limit, so this spell cannot fire again until a
                // different holder resets it to 0.
                m_nTiempoPoseedor = 23456;
                d = true;
                e.m_nTipo = 2;
                e.m_nClase = 1;
                e.m_nJugador = p;
                e.m_nDato1 = s.m_nClaseJugada;
                e.m_nDato2 = s.m_nDatoPoseedor;
                const int h = s.m_nEquipoPoseedor;
                e.m_nDato3 = h == 1 || h == 2 ? static_cast<int32_t>(s.m_nPaises[h - 1]) : 0;
            }
        }
        break;
    case 15:
        if (m_nEventoAnterior != 15) {
            // A pass takes precedence over a resumption. An ordinary pass, type 1, is let through
            // about half the time, and the other types each time.
            if (s.m_nPaseEquipo == 0 && s.m_nReanudaEquipo != 0) {
                d = true;
                lado(s.m_nReanudaEquipo);
                e.m_nTipo = 2;
                e.m_nClase = s.m_bReanudaB != 0;
                e.m_nDato1 = s.m_nReanudaValor;
            } else if (s.m_nPaseEquipo != 0 && (s.m_nPaseTipo != 1 || s.AleatorioSonido(0, 100) < 50)) {
                d = true;
                lado(s.m_nPaseEquipo);
                e.m_nJugador = static_cast<int32_t>(s.m_nPaseJugador);
                e.m_nTipo = 1;
                e.m_nClase = s.m_nPaseTipo;
            }
        }
        break;
    case 16:
        if (s.m_nBloque32Equipo != 0) {
            d = true;
            lado(s.m_nBloque32Equipo);
            e.m_nTipo = s.m_nBloque32Valor;
        }
        break;
    case 17:
        if (s.m_nBloque33Equipo != 0) {
            d = true;
            lado(s.m_nBloque33Equipo);
            e.m_nJugador = static_cast<int32_t>(s.m_nBloque33Jugador);
            e.m_nTipo = s.m_nBloque33A;
            e.m_nClase = s.m_nBloque33B;
            e.m_nDato1 = s.m_bBloque33C != 0;
            e.m_nDato2 = s.m_bBloque33D != 0;
            e.m_nDato3 = s.m_nBloque33E;
            e.m_nDato4 = s.m_bBloque33F != 0;
        }
        break;
    case 20:
        if (s.m_nBloque43Equipo != 0) {
            d = true;
            lado(s.m_nBloque43Equipo);
            e.m_nTipo = s.m_nBloque43Valores[0];
            e.m_nClase = s.m_nBloque43Valores[1];
            e.m_nDato1 = s.m_nBloque43Valores[2];
            e.m_nDato2 = s.m_nBloque43Valores[3];
            const int h = s.m_nBloque43Equipo;
            // Here only the flag v[6] != -1 from the message decides whether m_nDato3 carries a
            // value.
            e.m_nDato3 = (h == 1 || h == 2) && s.m_bHumano[h - 1];
        }
        break;
    case 21: d = s.m_bFalta != 0; break;
    case 22: d = s.m_bCambioPedido[0] || s.m_bCambioPedido[1]; break;
    case 24:
        if (s.m_bFaltaEquipo) {
            d = true;
            // This event stores the side, 1 or 2, and not the team's id as the events that use
            // lado do.
            e.m_nEquipo = s.m_nFaltaEquipo;
        }
        break;
    case 25:
        if (s.m_nTandaEquipo != 0) {
            d = true;
            const int h = static_cast<int>(s.m_nTandaEquipo);
            lado(h);
            e.m_nTipo = s.m_nTandaValor;
            // Tells whether the side concerned is human, and the next field says the same of the
            // opponent. For side 1 that reads entries 0 and 1.
            e.m_nClase = (h == 1 || h == 2) && s.m_bHumano[h - 1];
            e.m_nDato1 = (h == 1 || h == 2) && s.m_bHumano[2 - h];
        }
        break;
    case 26: d = s.m_bBloque35C != 0; break;
    case 27: d = s.m_bBloque35B != 0; break;
    case 28:
        if (s.m_nSaqueEquipo != 0) {
            d = true;
            lado(s.m_nSaqueEquipo);
            e.m_nJugador = static_cast<int32_t>(s.m_nSaqueJugador);
            e.m_nTipo = s.m_nSaqueTipo;
        }
        break;
    default: break;  // 0, and 18, 19, 23, 29 to 32: state the simulator never feeds
    }
    if (d)
        e.m_bDetectado = 1;
    return d;
}

// ---- phrase players ----

void CComentarista::DecirFrase(const TSoundSource* fuentes, int n)
{
    CTQ4SoundManager* m = BibliotecaComentario();
    if (!m || m_nCanal == static_cast<uint32_t>(-1))
        return;
    // At most five sources are taken. An id of -1 is padding, and a source the library lacks is
    // dropped, so the rest of the phrase is still spoken.
    for (int i = 0; i < n && i < 5; ++i)
        if (fuentes[i].nId != -1 && m->HaveSource(fuentes[i]))
            m_Reunidas.push_back(fuentes[i]);
    // Called on its own, the phrase goes out at once. Inside Decir it is only gathered, and Decir
    // sends it at the end.
    if (!m_bReuniendo)
        Hablar();
}

void CComentarista::Decir(int n, EventoComentario& e)
{
    // Gathers everything Comentar asks for, over as many calls as it makes, and plays it as one
    // sequence. Sent separately, the pieces would each be a new request on the same channel.
    m_Reunidas.clear();
    m_bReuniendo = true;
    Comentar(n, e);
    m_bReuniendo = false;
    Hablar();
}

void CComentarista::Hablar()
{
    CTQ4SoundManager* m = BibliotecaComentario();
    if (!m || m_Reunidas.empty()) {
        m_Reunidas.clear();
        return;
    }
    // The playing list is built before the sources are moved into m_UltimaFrase, since the move
    // leaves the gathered list without usable contents.
    CLista<TSoundSource> lista;
    for (const TSoundSource& f : m_Reunidas)
        lista.Anadir(f);
    m_UltimaFrase = std::move(m_Reunidas);
    m_Reunidas.clear();
    m->AsyncPlay(lista, static_cast<int>(m_nCanal), false, false);
}

void CComentarista::DecirIds(int a, int b, int c, int d, int e)
{
    const TSoundSource f[5] = {TSoundSource{a}, TSoundSource{b}, TSoundSource{c}, TSoundSource{d}, TSoundSource{e}};
    DecirFrase(f, 5);
}

void CComentarista::DecirFuente(int id, int parametro)
{
    const TSoundSource f{id, 0, {static_cast<int16_t>(parametro), -1, -1, -1}};
    DecirFrase(&f, 1);
}

// ---- the competition phrase ----

void CComentarista::FraseCompeticion(const char* t, bool nombres)
{
    auto has = [&](const char* w) { return TieneClave(t, w); };
    // A first leg adds 1 to many of the ids below: a COPA_EUROPA quarter-final is 401, or 402 with
    // IDA, both with parameter 4.
    const int i = has("IDA") ? 1 : 0;
    int R = 0, J = 0, F = 0, L = 0;
    const bool hayR = LeerClave(t, "RONDA", &R);
    const bool hayJ = LeerClave(t, "JORNADA", &J);
    const bool hayF = LeerClave(t, "JORFIN", &F);
    const bool hayL = LeerClave(t, "LIGUILLA", &L);
    auto ronda = [&](int n) { return hayR && R == n; };
    // The source to speak and its parameter. While the source is -1, the text has not matched a
    // known combination and nothing is said.
    int e = -1, p = -1;
    // The parameter of the first word present, in order (-1 none).
    auto porPalabra = [&](std::initializer_list<std::pair<const char*, int>> filas) {
        // The order of the rows decides when several words are present, as the first match ends
        // the search.
        for (const auto& [w, v] : filas)
            if (has(w))
                return v;
        return -1;
    };
    if (has("COPA_EUROPA")) {
        if (has("RONDA_PREVIA"))
            e = 403 + i;
        else if (has("RONDA"))
            e = 405 + i;
        else if (has("LIGUILLA")) {
            if (hayJ && hayL && (L == 1 || L == 2))
                e = L == 1 ? 408 : 407, p = J;
        } else if (has("CUARTOS"))
            e = 401 + i, p = 4;
        else if (has("SEMIFINAL"))
            e = 401 + i, p = 2;
        else if (has("FINAL"))
            e = 402, p = 1;
    } else if (has("COPA_UEFA")) {
        if (has("RONDA")) {
            // Halves with each round: round 1 gives 128 and round 4 gives 16. Rounds outside 1 to
            // 4 leave the phrase unset.
            if (hayR && R >= 1 && R <= 4)
                e = 335 + i, p = 256 >> R;
        } else if ((p = porPalabra({{"1/16", 16}, {"OCTAVOS", 8}, {"CUARTOS", 4}, {"SEMIFINAL", 2}})) != -1) {
            e = 335 + i;
        } else if (has("FINAL")) {
            e = 337;
        }
    } else if (has("INTERTOTO")) {
        p = porPalabra({{"FINAL", 1}, {"SEMIFINAL", 2}});
        // Earlier rounds get higher numbers, following on from the semifinal's 2: round 1 gives 5
        // and round 3 gives 3.
        if (p == -1 && hayR && R >= 1 && R <= 3)
            p = 6 - R;
        if (p != -1)
            e = has("IDA") ? 362 : 361;
    } else if (has("VIRTUAL")) {
        if (has("LIGA")) {
            if (hayF || hayJ)
                e = 357, p = hayF ? F : J;
        } else if (has("COPA")) {
            e = has("IDA") ? 382 : (has("VUE") ? 381 : 383);
            p = porPalabra({{"OCTAVOS", 8}, {"CUARTOS", 4}, {"SEMIFINAL", 2}, {"FINAL", 1}});
        }
    } else if (has("LIGA") && !has("AMISTOSO")) {
        if (has("PROMOCION") && has("ESPANA")) {
            e = 351 + i;
        } else if (has("PROMOCION") && has("INGLATERRA")) {
            e = has("FINAL") ? 355 : 353 + i;
        } else if (has("ITALIA") && (has("DESEMPATE_ASCENSO") || has("DESEMPATE_DESCENSO") ||
                                     has("DESEMPATE_CAMP") || has("DESEMPATE_UEFA"))) {
            e = porPalabra({{"DESEMPATE_ASCENSO", 373}, {"DESEMPATE_DESCENSO", 371}, {"DESEMPATE_CAMP", 372},
                            {"DESEMPATE_UEFA", 370}});
        } else if (hayF || hayJ) {
            e = has("JORFIN") ? 360 : 358;
            // The number read from JORFIN is preferred to the one from JORNADA when both are
            // there.
            p = hayF ? F : J;
        }
    } else if (has("COPA_REY")) {
        if (ronda(1) || ronda(2) || ronda(3)) {
            // Rounds 1, 2 and 3 give 64, 32 and 16, which the knockout words then continue with 8,
            // 4 and 2.
            e = 346 + i, p = 128 >> R;
        } else if ((p = porPalabra({{"OCTAVOS", 8}, {"CUARTOS", 4}, {"SEMIFINAL", 2}})) != -1) {
            e = 346 + i;
        } else if (has("FINAL")) {
            e = 347, p = 1;
        }
    } else if (has("FA_CUP")) {
        // Indexed by round minus one: round 1 gives 0, round 2 gives 64 and round 6 gives 4.
        static constexpr int kFa[6] = {0, 64, 32, 16, 8, 4};
        if (hayR && R >= 1 && R <= 6)
            e = 384, p = kFa[R - 1];
        else if (has("SEMIFINAL"))
            e = 384, p = 2;
        else if (has("FINAL"))
            e = 368;
    } else if (has("BRAMLEY_CUP")) {
        if (hayR && R >= 1 && R <= 5)
            p = 128 >> R;
        else
            p = porPalabra({{"SEMIFINAL", 2}, {"FINAL", 1}});
        if (p != -1)
            e = 378;
    } else if (has("COPA_ITALIA")) {
        if (has("FINAL")) {
            e = 368;
        } else {
            p = has("SEMIFINAL") ? 2 : (ronda(2) ? 4 : (ronda(1) ? 8 : (has("LIGUILLA") ? 16 : -1)));
            if (p != -1)
                e = 380;
        }
    } else if (has("COPA_ALEMANIA") || has("COPA_FRANCIA")) {
        e = has("FINAL") ? 368 : 384;
        p = porPalabra({{"SEMIFINAL", 2}, {"CUARTOS", 4}, {"OCTAVOS", 8}, {"1/16", 64}, {"1/32", 0}});
    } else if (has("COPA_ESCOCIA") || has("COPA_BELGICA") || has("COPA_HOLANDA") || has("COPA_PORTUGAL")) {
        // Picks one column for both tables. The final has a single id, while the other rounds add
        // the leg: COPA_HOLANDA with CUARTOS and IDA gives 391 with parameter 4.
        const int k = has("COPA_ESCOCIA") ? 0 : (has("COPA_BELGICA") ? 1 : (has("COPA_HOLANDA") ? 2 : 3));
        static constexpr int kFinal[4] = {396, 399, 392, 376};
        static constexpr int kRonda[4] = {394, 397, 390, 374};
        e = has("FINAL") ? kFinal[k] : kRonda[k] + i;
        p = porPalabra({{"SEMIFINAL", 2}, {"CUARTOS", 4}, {"OCTAVOS", 8}, {"1/16", 16}});
    } else if (has("AMISTOSO")) {
        e = nombres ? 413 : 412;
    } else if ((e = porPalabra({{"COPA_INTERCONTINENTAL", 363}, {"SUPERCOPA_EUROPA", 340},
                                {"SUPERCOPA_ESPANA", 344 + i}, {"CHARITY_SHIELD", 393}, {"SUPERCOPA_ITALIA", 341}})) !=
               -1) {
    } else if (has("SUPERCOPA_ALEMANIA")) {
        p = porPalabra({{"CUARTOS", 2}, {"SEMIFINAL", 1}, {"FINAL", 0}});
        if (p != -1)
            e = 343;
    } else if (has("TROFEO_FRANCIA")) {
        e = 342;
    } else if ((e = porPalabra({{"SOLVANTE", 411}, {"TORVEL", 359}, {"TNARANJA", 338}})) != -1) {
    } else if ((e = porPalabra({{"MORVELA", 339}, {"TVALDERNO", 400}, {"TSALINEROS", 386}, {"TCPALMA", 356}})) !=
               -1) {
        // Without a word for the final or semifinal, the parameter is 3.
        p = has("FINAL") ? 1 : (has("SEMIFINAL") ? 2 : 3);
    } else {
        e = porPalabra({{"LINEA", 388}, {"VIGO", 387}, {"BARCELONA", 389}, {"GIJON", 334}, {"VMADRID", 333}});
    }
    // An unrecognised text stays silent. DecirFuente also drops a source the library does not
    // have.
    if (e != -1)
        DecirFuente(e, p);
}
