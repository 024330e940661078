// The player card's physio page: the injury row, the doctor's panel and the insurance groups.
#include "screens/club/playercard/klbwinfichajfisio.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/graficosglobales.h"
#include "core/ajustespaises.h"
#include "core/dinero.h"
#include "core/empleados.h"
#include "core/formateadores.h"
#include "core/jugador.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/klbwinseguros.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_fisio.h"

namespace {

const CColor kNegroFisio(0, 0, 0);
const CColor kBlancoFisio(255, 255, 255);
const CColor kColorPrecioFisio(24, 52, 99);
// The three group columns (page coordinates) and where each block of cover texts starts.
constexpr int kColumnaGrupo[KLBWinFichajFisio::kNumGrupos][2] = {{250, 347}, {368, 465}, {484, 581}};
constexpr int kBloqueCobertura[KLBWinFichajFisio::kNumGrupos] = {62, 98, 136};
constexpr int kLineaCobertura = 12;

// A text of the page in its box, 14 high: in the widest of the page's faces it fits, and in `color`
// unless that is too close to the picture beneath, where black or white reads instead.
constexpr std::initializer_list<const char*> kCarasFisio = {"helncb12", "helncb11", "helncb10", "helncr10", "helncr9"};

// An amount in a label, in the label's face: whole where it fits, in millions where it does not.
void DineroFisio(CGFXStaticControl& c, double pesetas)
{
    char texto[kTamTexto];
    c.SetText(TextoDinero(texto, pesetas, c), false);
}

void TextoFisio(CGFXDrawContext& dc, int x0, int y, int x1, const char* texto, CColor color,
                uint32_t estilo = GFX_TXT_LLENO, const char* fuente = nullptr)
{
    const CRectangulo rc(x0, y, x1, y + 14);
    texto = texto ? texto : "";
    dc.SetFont(fuente ? fuente : GFXFuenteQueCabe(kCarasFisio, texto, rc.Width()));
    dc.SetColorFG(dc.ColorLegible(rc, color));
    dc.Text(rc, texto, estilo);
}

// The width of a text as TextoFisio writes it in a box `ancho` pixels wide.
int AnchoTextoFisio(const char* texto, int ancho)
{
    texto = texto ? texto : "";
    return GFXGetFontInfo(GFXFuenteQueCabe(kCarasFisio, texto, ancho))->TextWidth(texto);
}
// The pixels kept between two heads of the table.
constexpr int kHuecoCabeceraFisio = 4;
// Where the role's column ends, and the position's head and cell: two pixels right of the role's and
// four into the room before the injury's icon, so that the position's word stands a space clear of
// the role's whole word (the French role's head stood 3 pixels from the position's).
constexpr int kFinRolFisio = 170, kXDemFisio = 172, kFinDemFisio = 204;

// The table's cells from the injury's on (page coordinates): each one's left edge, and the table's
// end. The page's panel runs on right of the cost's cell: out of that room the weeks' head takes what
// its whole word ("SETTIMANE") needs past its 32 pixels, the serious cell what its yes or no needs in
// the row's face ("NEIN", "NON"), the insurance's cell some more for its head ("ASSURANCE",
// "POLIZZA"), and the injury's cell the rest, for a long name; the cells after each move right by as
// much.
struct SColumnasFisio {
    int lesion = 226, semanas = 340, grave = 372, precio = 392, seguro = 450, coste = 488, fin = 548;
};
constexpr int kMargenTablaFisio = 10;  // the panel's edge right of the table
constexpr int kMasSeguroFisio = 14;    // what the insurance's cell takes of the room at most

SColumnasFisio ColumnasFisio(int anchoPagina)
{
    SColumnasFisio c;
    const int sobra = std::max(0, anchoPagina - kMargenTablaFisio - c.fin);
    const CGFXFontInfo* cara = GFXGetFontInfo("helncb10");
    const int palabra = cara ? cara->TextWidth(tx_MIXED::TX_SEMANAS) + 4 : 0;
    const int semanas = std::clamp(palabra - (c.grave - c.semanas), 0, sobra);
    const CGFXFontInfo* fila = GFXGetFontInfo(*kCarasFisio.begin());
    const int sino =
        fila ? std::max(fila->TextWidth(tx_MIXED::TX_SI), fila->TextWidth(tx_MIXED::TX_NO)) + 4 : 0;
    const int grave = std::clamp(sino - (c.precio - c.grave), 0, sobra - semanas);
    const int seguro = std::min(kMasSeguroFisio, sobra - semanas - grave);
    const int lesion = sobra - semanas - grave - seguro;
    c.semanas += lesion;
    c.grave += lesion + semanas;
    for (int* x : {&c.precio, &c.seguro})
        *x += lesion + semanas + grave;
    c.coste += sobra;
    c.fin += sobra;
    return c;
}

// The face of a block of lines that share a column: the widest in which all of them fit.
const char* CaraBloque(const char* const* lineas, int n, int ancho)
{
    size_t mayor = 0;
    for (int i = 0; i < n; ++i) {
        const char* f = GFXFuenteQueCabe(kCarasFisio, lineas[i] ? lineas[i] : "", ancho);
        for (size_t k = 0; k < kCarasFisio.size(); ++k)
            if (std::string(kCarasFisio.begin()[k]) == f)
                mayor = std::max(mayor, k);
    }
    return kCarasFisio.begin()[mayor];
}

}  // namespace

void PonerTituloPaginaFicha(CGFXStaticControl& titulo, CRORIridow* ficha, const char* texto, uint32_t estilo)
{
    if (titulo.IsCreated())
        titulo.SetText(texto);
    else
        titulo.Create(ficha, CRectangulo(15, 336, 488, 352), texto, estilo, 0, CColor(204, 236, 255));
    titulo.SetFont("helneb11", false);
}

void CBotonGrupoSeguro::PaintWindow(CGFXDrawContext& dc)
{
    // Judged on the middle of the picture, where the caption lies.
    if (const CGFXSurface* imagen = GetImage(ImagenActual()); imagen && !imagen->IsEmpty()) {
        const int h = imagen->Height();
        dc.SetColorFG(GFXColorLegibleEn(*imagen, CRectangulo(0, h / 3, imagen->Width(), h - h / 3), GetColorFG()));
    }
    CGFXButtonControl::PaintWindow(dc);
}

KLBWinFichajFisio::~KLBWinFichajFisio()
{
    Close();
}

uint32_t KLBWinFichajFisio::Prima(const CJugador& jugador, int grupo)
{
    return PrimaSeguro(grupo, SueldoMensualSeguro(jugador));
}

int KLBWinFichajFisio::IconoLesion(const CJugador& jugador)
{
    if (!jugador.EstaLesionado())
        return 0;
    switch (jugador.m_Lesion.m_nTipo) {
    case 1: case 3: case 9: case 13: return 2;
    case 2: return 1;
    default: return 3;
    }
}

void KLBWinFichajFisio::CargarImagenes()
{
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\FICHAJ\\Ffisio.jpg", 0, -1, prof);
    CargarConMascara(m_Foto, m_FotoAlfa, "Graficos\\Empleados\\1\\foto_normal");
    static const char* const lesiones[4] = {"lesion_1", "lesion_2", "lesion_4", "lesion_5"};
    for (int i = 0; i < 4; ++i)
        m_aLesion[i].Create(("Graficos\\FICHAJ\\" + std::string(lesiones[i]) + ".bmp").c_str(), 0, -1, prof);
    m_LesionAlfa.CreateAlpha("Graficos\\FICHAJ\\lesion_alpha.bmp");
    m_Bot.Cargar("Graficos\\FICHAJ\\bot");
    m_Imagenes.Cargar();
}

int KLBWinFichajFisio::Crear(CRORIridow* padre, const CRectangulo& rc, CGFXStaticControl* titulo, CJugador* jugador,
                             const CEmpleado* medico)
{
    const int r = Create(padre, rc, tx_klbwinfichaj_fisio::TEXTO_FISIOTERAPEUTASEGUROS, 0x800, 0);
    if (!r)
        return r;
    m_pJugador = jugador;
    m_pMedico = medico;
    if (titulo && padre)
        PonerTituloPaginaFicha(*titulo, padre, tx_klbwinfichaj_fisio::TEXTO_FISIOTERAPEUTASEGUROS, 2080);
    CargarImagenes();
    SetFont("helncb12", false);

    // The invisible button over the treatment icon.
    m_Tratar.Create(this, CRectangulo(8, 21, 8 + 43, 21 + 15), "", 0x800, kIdTratar);

    // The labels and figures left of the groups, each in its colour unless the page's picture under it
    // calls for black or white, in the widest face that fits.
    auto rotulo = [this](CGFXStaticControl& c, const CRectangulo& rc, const char* texto, CColor color,
                         std::initializer_list<const char*> fuentes) {
        c.Create(this, rc, texto, 0x800, 0, m_Fondo.IsEmpty() ? color : GFXColorLegibleEn(m_Fondo, rc, color));
        c.SetFont(GFXFuenteQueCabe(fuentes, texto, rc.Width()), false);
    };
    rotulo(m_Seleccion, CRectangulo(98, 45, 240, 59), tx_klbwinfichaj_fisio::TEXTO_SELECIONAGRUPO, kBlancoFisio,
           {"helneb9", "helncb9", "helncr9"});
    const std::initializer_list<const char*> kCaras = {"helncb12", "helncb11", "helncb10", "helncr10"};
    rotulo(m_EtSueldo, CRectangulo(105, 98, 240, 110), tx_MIXED::TX_SUELDOMENSUAL, kBlancoFisio, kCaras);
    rotulo(m_Sueldo, CRectangulo(105, 110, 240, 122), "", kNegroFisio, kCaras);
    rotulo(m_Grupo, CRectangulo(105, 132, 240, 144), "", kNegroFisio, kCaras);
    rotulo(m_EtCoste, CRectangulo(105, 155, 240, 167), tx_MIXED::TX_COSTEMENSUAL, kBlancoFisio, kCaras);
    rotulo(m_Coste, CRectangulo(105, 168, 240, 180), "", kNegroFisio, kCaras);

    // The group buttons: NONE centred on x 162, the three groups heading their columns.
    const auto [ancho, alto] = TamanoDe(m_Bot.m_Off, CTamano(90, 18));
    // Black on the page's picture where the buttons have none of their own, or white where it is dark.
    auto colorBoton = [this](const CRectangulo& rc) {
        return m_Fondo.IsEmpty() || !m_Bot.m_Off.IsEmpty() ? kNegroFisio : GFXColorLegibleEn(m_Fondo, rc, kNegroFisio);
    };
    static const CPunto kPosGrupo[kNumGrupos] = {CPunto(253, 42), CPunto(372, 42), CPunto(486, 42)};
    for (int nivel = 0; nivel <= kNumGrupos; ++nivel) {
        char texto[64];
        CPunto pt(162 - ancho / 2, 66);
        if (nivel == 0) {
            std::snprintf(texto, sizeof texto, "%s", tx_MIXED::TX_NINGUNO);
        } else {
            std::snprintf(texto, sizeof texto, tx_klbwinfichaj_fisio::TEXTO_GRUPOS, tx_MIXED::TX_SEG[nivel - 1]);
            pt = kPosGrupo[nivel - 1];
        }
        CGFXButtonControl& b = m_aGrupos[nivel];
        const CRectangulo rc(pt.x, pt.y, pt.x + ancho, pt.y + alto);
        b.Create(this, rc, texto, 0x800, kIdNingunGrupo + nivel, colorBoton(rc));
        b.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, texto, ancho - 4), false);
        m_Bot.Poner(b);
    }

    // The premiums under the group columns.
    static const CPunto kPosPrima[kNumGrupos] = {CPunto(249, 176), CPunto(367, 176), CPunto(483, 176)};
    for (int g = 1; g <= kNumGrupos; ++g) {
        const CPunto& pt = kPosPrima[g - 1];
        m_aPrimas[g - 1].Create(this, CRectangulo(pt.x, pt.y, pt.x + 98, pt.y + 14), "", 0x800, 0, kNegroFisio);
        m_aPrimas[g - 1].SetFont("helncb12", false);
        DineroFisio(m_aPrimas[g - 1], jugador ? Prima(*jugador, g) : 0);
    }

    char texto[64];
    if (jugador) {
        DineroFisio(m_Sueldo, SueldoMensualSeguro(*jugador));
        const int nivel = jugador->m_nNivelSeguro;
        if (nivel == 0)
            m_Grupo.SetText(tx_MIXED::TX_NOSEGURO, false);
        else if (FormatoGrupo)
            m_Grupo.SetText(FormatoGrupo(texto, nivel), false);
    }
    Actualizar();
    return r;
}

void KLBWinFichajFisio::Actualizar()
{
    if (!m_pJugador || !IsCreated())
        return;
    const int nivel = m_pJugador->m_nNivelSeguro;
    char texto[kTamTexto];
    DineroFisio(m_Coste, Prima(*m_pJugador, nivel));
    if (nivel >= 1 && nivel <= kNumGrupos)
        std::snprintf(texto, sizeof texto, tx_klbwinfichaj_fisio::TEXTO_GRUPOS, tx_MIXED::TX_SEG[nivel - 1]);
    else
        std::snprintf(texto, sizeof texto, "%s", tx_MIXED::TX_NOSEGURO);
    m_Grupo.SetText(texto, false);
    m_Tratar.ShowWindow(m_pJugador->EstaLesionado());
    Invalidate();
}

void KLBWinFichajFisio::Close()
{
    for (CGFXStaticControl& c : m_aPrimas)
        c.Close();
    for (CGFXButtonControl& b : m_aGrupos)
        b.Close();
    for (CGFXStaticControl* c : {&m_Coste, &m_EtCoste, &m_Grupo, &m_Sueldo, &m_EtSueldo, &m_Seleccion})
        c->Close();
    m_Tratar.Close();
    CRORIridow::Close();
}

void KLBWinFichajFisio::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);

    // What each group covers: every group holds the lines of the ones before it.
    const char* const* bloques[kNumGrupos] = {tx_MIXED::TX_SEG_GRUPO1, tx_MIXED::TX_SEG_GRUPO2,
                                              tx_MIXED::TX_SEG_GRUPO3};
    for (int g = 0; g < kNumGrupos; ++g)
        for (int b = 0; b <= g; ++b) {
            const char* cara = CaraBloque(bloques[b], 3, kColumnaGrupo[g][1] - kColumnaGrupo[g][0]);
            for (int linea = 0; linea < 3; ++linea)
                TextoFisio(dc, kColumnaGrupo[g][0], kBloqueCobertura[b] + linea * kLineaCobertura, kColumnaGrupo[g][1],
                           bloques[b][linea], kNegroFisio, GFX_TXT_LLENO, cara);
        }

    // The table's header.
    const CColor& blanco = kBlancoFisio;
    const uint32_t izq = GFX_TXT_LLENO | GFX_TXT_IZQUIERDA;
    // The doctor's head from the page's margin to the player's head: the whole word ("MÉDECIN") in a
    // bold face.
    TextoFisio(dc, 3, 2, 51, tx_klbwinfichaj_fisio::TEXTO_FISIO, blanco, izq);
    TextoFisio(dc, 52, 2, 138, tx_MIXED::TX_JUGADOR, blanco, izq);
    // The role's head takes six pixels of the position's, for the whole word in the row's face ("RÔLE").
    TextoFisio(dc, 138, 2, kFinRolFisio, tx_MIXED::TX_ROL, blanco);
    TextoFisio(dc, kXDemFisio, 2, kFinDemFisio, tx_MIXED::TX_DEM, blanco);
    const SColumnasFisio c = ColumnasFisio(Width());
    TextoFisio(dc, c.lesion, 2, c.semanas, tx_MIXED::TX_TIPO_LESION, blanco, izq);
    // The weeks' head by the whole word, its cell as wide as the word needs.
    TextoFisio(dc, c.semanas, 2, c.grave, tx_MIXED::TX_SEMANAS, blanco);
    TextoFisio(dc, c.grave, 2, c.precio, tx_klbwinfichaj_fisio::TEXTO_H, blanco);
    TextoFisio(dc, c.precio, 2, c.seguro, tx_MIXED::TX_PRECIO, blanco);
    // The insurance head takes the room the price and cost heads, centred on their columns, leave
    // between them, a space from each: the whole word runs longer than its column in some languages.
    const int finPrecio =
        (c.precio + c.seguro + AnchoTextoFisio(tx_MIXED::TX_PRECIO, c.seguro - c.precio)) / 2 + kHuecoCabeceraFisio;
    const int inicioCoste =
        (c.coste + c.fin - AnchoTextoFisio(tx_MIXED::TX_COSTE, c.fin - c.coste)) / 2 - kHuecoCabeceraFisio;
    TextoFisio(dc, std::min(c.seguro, finPrecio), 2, std::max(c.coste, inicioCoste), tx_MIXED::TX_SEGURO_CORTO, blanco);
    TextoFisio(dc, c.coste, 2, c.fin, tx_MIXED::TX_COSTE, blanco);

    // The doctor.
    if (m_pMedico) {
        DibujarConMascara(dc, m_Foto, m_FotoAlfa, 16, 65);
        const int y = 65 + (m_Foto.IsEmpty() ? 40 : m_Foto.Height()) + 2;
        TextoFisio(dc, 4, y, 100, m_pMedico->m_pszNombre ? m_pMedico->m_pszNombre : "", blanco);
        TextoFisio(dc, 4, y + 13, 100, tx_MIXED::TX_FISIOTERAPEUTA, blanco);
        const CGFXSurface& llena = g_EstrellaMiniClara[0];
        DibujarBarraSegmentos(dc, CRectangulo(8, y + 28, 8 + llena.Width(), y + 28 + llena.Height()), CPunto(12, 0),
                              &llena, &g_EstrellaMiniClaraAlpha[0], &g_EstrellaMiniClara[1],
                              &g_EstrellaMiniClaraAlpha[1], CRectangulo(), m_pMedico->m_nNivel * 10 - 1);
        // How many injured players he treats at once: "1 JUGADOR", "3 JUGADORES".
        const unsigned atendidos = static_cast<unsigned>(m_pMedico->GetEfecto());
        char capacidad[64];
        std::snprintf(capacidad, sizeof capacidad, "%u %s", atendidos,
                      atendidos == 1 ? tx_MIXED::TX_JUGADOR : tx_MIXED::TX_JUGADORES);
        TextoFisio(dc, 4, y + 40, 100, capacidad, blanco);
    }

    if (!m_pJugador)
        return;
    const CJugador& j = *m_pJugador;
    TextoFisio(dc, 52, 20, 138, j.GetNombre(), kNegroFisio, izq);
    const int pos = j.m_aPosiciones[0] < 18 ? j.m_aPosiciones[0] : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], (138 + kFinRolFisio - g_aRolCampo[pos].Width()) / 2, 21);
    TextoFisio(dc, kXDemFisio, 20, kFinDemFisio, tx_MIXED::TX_DEMARC1[j.m_nDemarcacion < 4 ? j.m_nDemarcacion : 0], kNegroFisio);
    DibujarConMascara(dc, m_aLesion[IconoLesion(j)], m_LesionAlfa, 206, 20);
    if (!j.EstaLesionado())
        return;
    const CGFXSurface& cuidado = j.m_Lesion.m_nNivelMedico != 0 ? m_Imagenes.hOff
                                 : m_Tratar.IsPointerOver()     ? m_Imagenes.hOn
                                                                : m_Imagenes.hVel;
    DibujarConMascara(dc, cuidado, m_Imagenes.hAlfa, 12, 23);
    // The injury in the narrowest face where it needs it, shortened only where even that does not hold it.
    const char* caraLesion = GFXFuenteQueCabe(kCarasFisio, j.m_Lesion.GetNombre(), c.semanas - c.lesion);
    const CGFXFontInfo* fuenteLesion = GFXGetFontInfo(caraLesion);
    const std::string lesion = fuenteLesion ? TextoQueCabe(j.m_Lesion.GetNombre(), *fuenteLesion, c.semanas - c.lesion)
                                            : std::string(j.m_Lesion.GetNombre());
    TextoFisio(dc, c.lesion, 20, c.semanas, lesion.c_str(), kNegroFisio, izq, caraLesion);
    char texto[kTamTexto];
    std::snprintf(texto, sizeof texto, "%d", j.m_Lesion.m_nSemanas);
    TextoFisio(dc, c.semanas, 20, c.grave, texto, kNegroFisio);
    // The costs whole where they fit in their columns in the narrowest face, in millions where not.
    const CGFXFontInfo* cifras = GFXGetFontInfo(*(kCarasFisio.end() - 1));
    TextoFisio(dc, c.grave, 20, c.precio, j.m_Lesion.EsGrave() ? tx_MIXED::TX_SI : tx_MIXED::TX_NO, kNegroFisio);
    TextoFisio(dc, c.precio, 20, c.seguro, TextoDinero(texto, j.m_Lesion.GetCoste(), cifras, c.seguro - c.precio),
               kColorPrecioFisio);
    const int nivel = j.m_nNivelSeguro;
    if (nivel >= 1 && nivel <= kNumGrupos)
        DibujarConMascara(dc, m_Imagenes.seguro[nivel - 1], m_Imagenes.seguroAlfa[nivel - 1],
                          (c.seguro + c.coste - m_Imagenes.seguro[nivel - 1].Width()) / 2, 24);
    else
        TextoFisio(dc, c.seguro, 20, c.coste, tx_MIXED::TX_NO, kNegroFisio);
    const uint32_t resta = CFilaLesionado::CosteRestante(j);
    TextoFisio(dc, c.coste, 20, c.fin,
               resta == 0 ? tx_MIXED::TX_SINCOSTE : TextoDinero(texto, resta, cifras, c.fin - c.coste), blanco);
}
