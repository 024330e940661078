// Tactic blocks of the sample world: formations and the predefined tactic files.
#include "tools/makeworld/tacticasmundo.h"

#include <cstring>

#include "platform/lienzo/escritorbinario.h"
#include "platform/win/ficheros.h"

const uint8_t kPosicionesAlineacionMundo[CTactica::kNumEntradas] = {0, 2, 4, 5, 1, 10, 17, 7, 6, 8, 12};

namespace {

void PonerPunto(CEntradaTactica& e, int ataqueX, int ataqueY, int defensaX, int defensaY)
{
    e.m_nAtaqueX = static_cast<int16_t>(ataqueX);
    e.m_nAtaqueY = static_cast<int16_t>(ataqueY);
    e.m_nDefensaX = static_cast<int16_t>(defensaX);
    e.m_nDefensaY = static_cast<int16_t>(defensaY);
    // The stored positions the tactics editor moves start at the two points.
    for (int i = 0; i < 20; ++i) {
        e.m_aValores[i] = e.m_nAtaqueX;
        e.m_aValores[20 + i] = e.m_nAtaqueY;
        e.m_aValores[40 + i] = e.m_nDefensaX;
        e.m_aValores[60 + i] = e.m_nDefensaY;
    }
}

}  // namespace

void FormacionMundo(CTactica& tactica, int defensas, int medios, int delanteros, const char* nombre)
{
    std::memset(&tactica, 0, sizeof(tactica));
    tactica.SetNombre(nombre);
    tactica.m_nTipo = CTactica::kTipoNormal;
    PonerPunto(tactica.m_aEntradas[0], 30, 137, 15, 137);
    int slot = 1;
    // Lines: x of the defending and attacking points, players spread across.
    const int lineas[3][3] = {{defensas, 70, 140}, {medios, 190, 300}, {delanteros, 290, 380}};
    for (const auto& linea : lineas) {
        const int n = linea[0];
        for (int i = 0; i < n && slot < CTactica::kNumEntradas; ++i, ++slot) {
            const int y = 275 * (i + 1) / (n + 1);
            PonerPunto(tactica.m_aEntradas[slot], linea[2], y, linea[1], y);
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
