// The cup round caption bar.
#include "screens/competitions/widgets/ventanarondacopa.h"

#include <cstring>

#include "core/formato.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_gfxcompeticionutil.h"

namespace {

// Builds the caption bar of a cup round: a background picture and up to four captions placed by
// one of seven layouts. Each layout is one of these records, which Crear looks up by number and
// turns into captions 12 pixels high. Only the first caption's width varies; the second and third
// take 55 pixels and the fourth 57, so layout 0 spans 0-262, 255-310, 324-379 and 388-445.
struct CDisposicionRondaCopa {
    int xPrimera, anchoPrimera;
    // The address of the text pointer is kept, not the text, so Crear reads whatever the pointer
    // holds at that moment although the table is built once.
    const char* const* segundo;
    int xSegunda;
    const char* const* tercero;
    int xTercera;
    int xCuarta;
};

// The index is not checked here: the caller must keep it within 0 to 6, the seven rows below.
const CDisposicionRondaCopa& DisposicionRondaCopa(int i)
{
    static const CDisposicionRondaCopa tabla[] = {
        {0, 262, &tx_MIXED::TX_IDA, 255, &tx_MIXED::TX_VUELTA, 324, 388},
        {0, 250, &tx_gfxcompeticionutil::TEXTO_RES, 285, &tx_MIXED::TX_PRORR, 329, 388},
        {0, 270, &tx_MIXED::TX_RESU_ABRE, 253, &tx_MIXED::TX_REPLAY, 319, 384},
        // The eight- and six-tie boards: each leg's caption over its column, clear of the next.
        {15, 262, &tx_MIXED::TX_IDA, 283, &tx_MIXED::TX_VUELTA, 338, 393},
        {0, 250, &tx_gfxcompeticionutil::TEXTO_RES, 255, &tx_MIXED::TX_PRORR, 321, 391},
        {0, 262, &tx_MIXED::TX_IDA, 255, &tx_MIXED::TX_VUELTA, 318, 388},
        {0, 270, &tx_MIXED::TX_RESU_ABRE, 290, &tx_MIXED::TX_REPLAY, 331, 392},
    };
    return tabla[i];
}

}  // namespace

bool CVentanaRondaCopa::Crear(CRORIridow* padre, const CRectangulo& rc, int disposicion)
{
    if (!Create(padre, rc, "", 0x800, 0))
        return false;
    CargarConMascara(m_imagen, m_mascara, "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\barra_partidos_r1");
    SetImage(&m_imagen, SiHay(m_mascara), 0, 0, 50, 0);
    SetFont("Helcb11");

    if (disposicion >= 0 && disposicion <= 6) {
        const CDisposicionRondaCopa& d = DisposicionRondaCopa(disposicion);
        // MayusculasConOrdinales changes its text in place, so it works on a copy; strncpy writes
        // no terminator when it fills its limit, hence the explicit one.
        char partidos[256];
        std::strncpy(partidos, tx_MIXED::TX_PARTIDOS, sizeof(partidos) - 1);
        partidos[sizeof(partidos) - 1] = '\0';
        MayusculasConOrdinales(partidos);
        const CColor color(200, 220, 240);
        const struct {
            const char* texto;
            int x, ancho;
        } etiquetas[kEtiquetas] = {
            {partidos, d.xPrimera, d.anchoPrimera},
            {*d.segundo, d.xSegunda, 55},
            {*d.tercero, d.xTercera, 55},
            {tx_MIXED::TX_GLOBAL, d.xCuarta, 57},
        };
        int creadas = 0;
        for (const auto& e : etiquetas) {
            CGFXStaticControl& etiqueta = m_aEtiquetas[creadas];
            // The first caption that fails ends the loop, yet the bar still counts as created and
            // Crear returns true.
            if (!etiqueta.Create(this, CRectangulo(e.x, 2, e.x + e.ancho, 14), e.texto, 0x800, 0, color))
                break;
            // A long caption (German's legs) takes a narrower face, whole in its place, and one too long
            // even for the narrowest ("WIEDERHOLUNG") is shortened.
            const int ancho = e.ancho - 2 * etiqueta.GetMargin();
            // The margin is taken off both sides: a 55-pixel caption with a margin of 2 leaves 51
            // for the text.
            const char* fuente = GFXFuenteQueCabe({"Helcb11", "helncb10", "helncr10", "futcon8"}, e.texto, ancho);
            etiqueta.SetFont(fuente, false);
            if (const CGFXFontInfo* info = GFXGetFontInfo(fuente); info && info->TextWidth(e.texto) > ancho)
                etiqueta.SetText(TextoQueCabe(e.texto, *info, ancho).c_str());
            ++creadas;
        }
        // Captions 1 to 3 copy their image byte 1 into byte 0, the first being left alone; this
        // waits until all four windows exist.
        if (creadas == kEtiquetas)
            for (int i = 1; i < kEtiquetas; ++i)
                m_aEtiquetas[i].SetImageBytes(0, m_aEtiquetas[i].GetImageByte(1));
    }
    Invalidate(false);
    return true;
}
