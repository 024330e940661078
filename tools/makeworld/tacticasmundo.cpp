// Tactic blocks of the sample world: formations and the predefined tactic files.
#include "tools/makeworld/tacticasmundo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/lienzo/escritorbinario.h"
#include "platform/win/ficheros.h"

const uint8_t kPosicionesAlineacionMundo[CTactica::kNumEntradas] = {0, 2, 4, 5, 1, 10, 17, 7, 6, 8, 12};

namespace {

// How far a slot's point follows the ball, across the zones of the ball: a fifth of the way along
// the pitch, a little across it; the goalkeeper hardly. Halfway along the pitch, the whole side ran
// from end to end behind the ball, some 160 m a minute (real football 115 to 120), and gave the
// ball away more often.
constexpr double kSigueLargo = 0.2, kSigueAncho = 0.2;
constexpr double kSigueLargoPortero = 0.1, kSigueAnchoPortero = 0.1;

// The centre of each of the twenty ball zones on a 105 by 68 m pitch, in metres from its middle for
// a side attacking +x: the quarters of the two wide bands beyond 22 m of the long axis (zones 0-3
// on the +y side, 16-19 on the other) and six strips along each inner band (4-9 on the +y side,
// 10-15 on the other), the end strips 18 m long. The zones are symmetric about the middle, so
// offsets from these centres keep a slot's mean point where it is.
void CentroZonaMundo(int z, double& x, double& y)
{
    static constexpr double kCuartos[4] = {-39.375, -13.125, 13.125, 39.375};
    static constexpr double kSextos[6] = {-43.5, -25.875, -8.625, 8.625, 25.875, 43.5};
    if (z < 4) {
        x = kCuartos[z];
        y = 28.0;
    } else if (z < 10) {
        x = kSextos[z - 4];
        y = 11.0;
    } else if (z < 16) {
        x = kSextos[z - 10];
        y = -11.0;
    } else {
        x = kCuartos[z - 16];
        y = -28.0;
    }
}

int16_t EnRejilla(double v, int minimo, int maximo)
{
    return static_cast<int16_t>(std::clamp(static_cast<int>(std::lround(v)), minimo, maximo));
}

// Sets the slot's attacking and defending points and its twenty stored positions of each, one a
// zone of the ball: the point moved towards the ball's zone (along the pitch by its share of the
// zone's offset from the middle, across by a smaller share); an outfield player stays 35 units
// (8 m) off his own goal line and 34 off the other. The stored defending positions stand `hondo`
// units deeper than the defending point, which keeps naming the slot's position.
void PonerPunto(CEntradaTactica& e, int ataqueX, int ataqueY, int defensaX, int defensaY, bool portero,
                int hondo = 0)
{
    e.m_nAtaqueX = static_cast<int16_t>(ataqueX);
    e.m_nAtaqueY = static_cast<int16_t>(ataqueY);
    e.m_nDefensaX = static_cast<int16_t>(defensaX);
    e.m_nDefensaY = static_cast<int16_t>(defensaY);
    const double fx = portero ? kSigueLargoPortero : kSigueLargo, fy = portero ? kSigueAnchoPortero : kSigueAncho;
    constexpr int kL = CTactica::kAnchoTablero, kW = CTactica::kAltoTablero;
    const int minX = portero ? 0 : 35, maxX = portero ? kL : 420;
    for (int z = 0; z < CTactica::kNumZonas; ++z) {
        double mx = 0.0, my = 0.0;
        CentroZonaMundo(z, mx, my);
        // Metres to grid units: x along the grid from the own goal, y down from its +y edge.
        const double dx = fx * mx * kL / 105.0, dy = -fy * my * kW / 68.0;
        CTactica::ArrayEntrada(e, 0)[z] = EnRejilla(ataqueX + dx, minX, maxX);
        CTactica::ArrayEntrada(e, 1)[z] = EnRejilla(ataqueY + dy, 0, kW);
        CTactica::ArrayEntrada(e, 2)[z] = EnRejilla(defensaX - hondo + dx, minX, maxX);
        CTactica::ArrayEntrada(e, 3)[z] = EnRejilla(defensaY + dy, 0, kW);
    }
}

}  // namespace

void FormacionMundo(CTactica& tactica, int defensas, int medios, int delanteros, const char* nombre)
{
    std::memset(&tactica, 0, sizeof(tactica));
    tactica.SetNombre(nombre);
    tactica.m_nTipo = CTactica::kTipoNormal;
    PonerPunto(tactica.m_aEntradas[0], 30, 137, 15, 137, true);
    int slot = 1;
    // Lines: x of the defending and attacking points, players spread across. From the last line to
    // the first is 46 m defending (21 to 67 m from the own goal) and 44 m attacking (42 to 86 m), so
    // that the side keeps within 25 to 50 m from end to end as it plays (lines 51 and 55 m apart
    // had it stretched beyond 50 m in nearly a third of open play). A defender's defending point
    // stays below 92 and a forward's attacking point at 371 or more: a slot's line is read from them.
    // Where the side stands as it defends is kHondoDefensa units deeper than those points, its back
    // line 15.5 m from its goal with the ball in the middle: the rivals' forwards attack from 19 m
    // out, and with the back line level with its points, at 21 m, they stood beyond it, were held
    // on it all through open play and were caught offside about 0.09 times a minute (real football
    // about 0.045).
    const int lineas[3][3] = {{defensas, 91, 180}, {medios, 205, 285}, {delanteros, 290, 371}};
    constexpr int kHondoDefensa = 24;
    for (const auto& linea : lineas) {
        const int n = linea[0];
        for (int i = 0; i < n && slot < CTactica::kNumEntradas; ++i, ++slot) {
            const int y = 275 * (i + 1) / (n + 1);
            PonerPunto(tactica.m_aEntradas[slot], linea[2], y, linea[1], y, false, kHondoDefensa);
        }
    }
}

void TacticaClubMundo(CTactica& tactica)
{
    FormacionMundo(tactica, 4, 4, 2, "4-4-2");
}

bool EscribirTacticasPredefinidas()
{
    static const int kFormaciones[kNumTacticasPredefinidas][3] = {
        {3, 4, 3}, {3, 5, 2}, {4, 3, 3}, {4, 4, 2}, {5, 3, 2}, {5, 4, 1}, {4, 2, 4}, {5, 2, 3}, {4, 5, 1}, {3, 3, 4},
    };
    if (!EsCarpeta("tactics"))
        CreateDirectoryA("tactics");
    for (int n = 0; n < kNumTacticasPredefinidas; ++n) {
        CTactica tactica;
        FormacionMundo(tactica, kFormaciones[n][0], kFormaciones[n][1], kFormaciones[n][2],
                       NombreTacticaPredefinida(n));
        char ruta[64];
        CNXWriteBinaryFile f;
        if (!f.Open(RutaTacticaPredefinida(ruta, sizeof(ruta), n)))
            return false;
        for (const CEntradaTactica& e : tactica.m_aEntradas)
            e.Escribir(f);
        if (!f.Close())
            return false;
    }
    return true;
}
