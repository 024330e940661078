// The standings pages' header bars and zone icons.
#include "screens/competitions/cabecerasclasificacion.h"

#include <cstdio>

#include "competitions/clasificacion.h"
#include "competitions/competicion.h"
#include "core/formato.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace CabecerasClasificacion {

// Loads the pictures of the standings tables and builds their column headers, row data and
// competition names. The free functions hold no state: surfaces, controls and buffers belong to
// the caller. The nine-header class owns its bars and masks, loads them first and then creates
// each header from its own bar, because a header takes its size from its picture.
void Cargar(CGFXSurface& imagen, CGFXSurface* mascara, const char* nombre)
{
    char ruta[256];
    std::snprintf(ruta, sizeof(ruta), "%s%s_off.bmp", kCarpeta, nombre);
    imagen.Create(ruta, 0, -1, GFXGetDepth());
    if (mascara) {
        std::snprintf(ruta, sizeof(ruta), "%s%s_alpha.bmp", kCarpeta, nombre);
        mascara->CreateAlpha(ruta);
    }
}

void CargarBarras(CGFXSurface (&barras)[9], CGFXSurface& mascaraPosicion, CGFXSurface& mascaraFinal)
{
    Cargar(barras[0], &mascaraPosicion, "bot_barr04");
    Cargar(barras[1], nullptr, "bot_barr05");
    Cargar(barras[2], nullptr, "bot_barr06");
    // Bars 3 to 7 come from one file but fill separate surfaces, so header c can take bar c
    // without a special case.
    for (int i = 3; i < 8; ++i)
        Cargar(barras[i], nullptr, "bot_barr07");
    Cargar(barras[8], &mascaraFinal, "bot_barr08");
}

bool Crear(CGFXStaticControl& cabecera, CRORIridow* ventana, int x, const char* texto, CGFXSurface& imagen,
           CGFXSurface* mascara, bool margenCero)
{
    const int ancho = imagen.IsEmpty() ? 22 : imagen.Width();
    const int alto = imagen.IsEmpty() ? 17 : imagen.Height();
    if (!cabecera.Create(ventana, CRectangulo(x, 0, x + ancho, alto), texto, 0x800, 0, CColor(255, 255, 255),
                         CColor::Ninguno()))
        return false;
    if (margenCero)
        cabecera.SetMargin(0);
    // A head that runs longer in a language than its bar takes a narrower face.
    cabecera.SetFont(GFXFuenteQueCabe({"helneb9", "helncb9", "helncr9"}, texto, ancho - (margenCero ? 0 : 2)), false);
    if (!imagen.IsEmpty())
        cabecera.SetImage(&imagen, mascara && !mascara->IsEmpty() ? mascara : nullptr, 0, 0, 50, 0);
    return true;
}

CDatosFilaClasificacion FilaDeTabla(const CClasificacion& tabla, uint16_t equipo, int r, int p)
{
    CDatosFilaClasificacion d;
    d.m_nEquipo = equipo;
    // Places count from 0 downwards, so a smaller r is a better place. A club now at 2 that was at
    // 5 gets 0 (risen), one now at 5 that was at 2 gets 2 (fallen), and an equal or unknown place
    // gets 1.
    d.m_nTendencia = p < 0 || r == p ? 1 : r < p ? 0 : 2;
    d.m_nPuntos = static_cast<uint16_t>(tabla.Puntos(equipo));
    d.m_nJugados = static_cast<uint16_t>(tabla.PartidosJugados(equipo));
    d.m_nGanados = static_cast<uint16_t>(tabla.PartidosGanados(equipo));
    d.m_nEmpatados = static_cast<uint16_t>(tabla.PartidosEmpatados(equipo));
    d.m_nPerdidos = static_cast<uint16_t>(tabla.PartidosPerdidos(equipo));
    d.m_nGolesFavor = static_cast<uint16_t>(tabla.GolesFavor(equipo));
    d.m_nGolesContra = static_cast<uint16_t>(tabla.GolesContra(equipo));
    return d;
}

const char* NombreEnMayusculas(CCompeticion& competicion, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return "";
    // The buffer starts as an empty string and its last byte is closed after the call, so the
    // capitals step works on a terminated text even if the name is missing or fills the buffer.
    buffer[0] = '\0';
    competicion.GetNombre(buffer, tam);
    buffer[tam - 1] = '\0';
    MayusculasConOrdinales(buffer);
    return buffer;
}

void CargarIconos(CGFXSurface iconos[kNumIconosZona], CGFXSurface mascaras[kNumIconosZona])
{
    static const char* const kNombres[kNumIconosZona] = {"ico_ceuropa", "ico_uefa", "ico_desciende", "ico_ascenso"};
    char ruta[256];
    for (int i = 0; i < kNumIconosZona; ++i) {
        std::snprintf(ruta, sizeof(ruta), "%s%s.bmp", kCarpeta, kNombres[i]);
        iconos[i].Create(ruta, 0, -1, GFXGetDepth());
        std::snprintf(ruta, sizeof(ruta), "%s%s_alpha.bmp", kCarpeta, kNombres[i]);
        mascaras[i].CreateAlpha(ruta);
    }
}

}  // namespace CabecerasClasificacion

bool CCabecerasNueve::CrearConVentana(CRORIridow& ventana, CRORIridow* padre, int derecha, int abajo)
{
    // The headers' x positions count from this window's left edge at 8, so the position header at
    // 92 stands at 100 on the parent.
    if (!ventana.Create(padre, CRectangulo(8, 147, derecha, abajo), "", 0x800, 0, CColor::Ninguno(), CColor::Ninguno()))
        return false;
    ventana.SetFont("helcb11", false);
    return Crear(&ventana);
}

bool CCabecerasNueve::Crear(CRORIridow* ventana)
{
    struct CColumna {
        int x;
        const char* const* texto;
    };
    // The columns keep the addresses of the text pointers, not the texts. The table is built once,
    // yet each creation reads the text that is current then.
    static const CColumna kColumnas[kNum] = {
        {92, &tx_MIXED::TX_POS}, {140, &tx_MIXED::TX_EQUIPO}, {236, &tx_comp::TX_PTS},
        {261, &tx_MIXED::TX_PJ}, {283, &tx_comp::TX_PG},      {306, &tx_comp::TX_PE},
        {328, &tx_comp::TX_PP},  {350, &tx_MIXED::TX_GF},     {372, &tx_MIXED::TX_GC},
    };
    CabecerasClasificacion::CargarBarras(m_Barras, m_BarraPosicionMascara, m_BarraFinalMascara);
    for (int c = 0; c < kNum; ++c) {
        // The first and last bars alone have a mask. From column 2 (points) on, the narrow figure
        // columns drop the text margin.
        CGFXSurface* mascara = c == 0 ? &m_BarraPosicionMascara : c == kNum - 1 ? &m_BarraFinalMascara : nullptr;
        if (!CabecerasClasificacion::Crear(m_Cabeceras[c], ventana, kColumnas[c].x, *kColumnas[c].texto, m_Barras[c],
                                           mascara, c >= 2))
            return false;
    }
    return true;
}
