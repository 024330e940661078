// The commercial information screen: the TV row and its two incomes, the catering and shop totals,
// the chosen product's figures and the three season selectors.
#include "screens/club/management/klbwininfotvmerchandising.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "club/catering.h"
#include "club/contratotv.h"
#include "club/humanoequipoclub.h"
#include "club/merchandising.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/klbwininfocatering.h"
#include "screens/club/coloresclub.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincatering.h"
#include "texts/tx_klbwininfotvmerchandising.h"

namespace {

// The chosen product's quantities' captions: their box's width, and the face of a caption, smaller
// where a language's is wider than the box (the German ones were cut at both ends).
constexpr int kAnchoEtqCantidades = 85;
// Where the quantities stand beside their captions, under the product's amounts.
constexpr int kXCantidades = 215 + kAnchoEtqCantidades;
const char* FuenteCantidad(const char* texto)
{
    return GFXFuenteQueCabe({"helncb10", "helncr10", "helncr9"}, texto, kAnchoEtqCantidades);
}

const GFXW_MSGMAP_ENTRY kMapaInfoTV[] = {
    GFXW_CLICKS(400, 428, KLBWinInfoTVMerchandising::OnProducto),
    GFXW_CLICK(430, KLBWinInfoTVMerchandising::OnInfoCatering),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kMapaSelectorTemporada[] = {
    GFXW_CLICK(500, CSelectorTemporada::OnAtras),
    GFXW_CLICK(501, CSelectorTemporada::OnAdelante),
    {0, 0, 0, nullptr},
};

// The catering product of button 400 + k.
const char* NombreCateringInfo(int k)
{
    return NombreProductoCatering(KLBWinInfoTVMerchandising::IndiceProducto(KLBWinInfoTVMerchandising::kIdPrimerProducto +
                                                                             static_cast<uint32_t>(k)) -
                                  1);
}

// Column and row of the three blocks' figures: the caption at x, the amount right-aligned to x + 185.
struct SBloqueInfo {
    int x, y;
};
constexpr SBloqueInfo kBloquesInfo[KLBWinInfoTVMerchandising::kNumBloques] = {{200, 136}, {409, 468}, {215, 396}};
constexpr int kPasoCifraInfo = 14;
// The width of the catering information button.
constexpr int kAnchoInfo = 95;
const CColor kBlancoInfo(255, 255, 255);
// A loss in a light red: the figures stand on the screen's dark blue ground, where the dark red
// (110, 0, 0) of a light box read at 1.3:1 and a loss of millions could not be made out.
const CColor kRojoInfo(255, 128, 128);

// Week 0's year of the club's statements (the season's first year); 0 without an office.
int AnoTemporadaInfo(const CHumanoEquipoClub* oficina)
{
    return oficina ? oficina->m_aBalances[0].m_Fecha.GetYear() : 0;
}

}  // namespace

// ---- the season selector ------------------------------------------------------------------------

const GFXW_MSGMAP CSelectorTemporada::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaSelectorTemporada};

CSelectorTemporada::~CSelectorTemporada()
{
    CerrarControles(m_Texto, m_Atras, m_Adelante);
    for (CGFXSurface* s : {&m_AtrasOn, &m_AtrasOff, &m_AtrasAlfa, &m_AdelanteOn, &m_AdelanteOff, &m_AdelanteAlfa})
        s->Destroy();
    Close();
}

bool CSelectorTemporada::Crear(KLBWinInfoTVMerchandising* pantalla, int x, int y, int ano, int pasadas)
{
    m_pPantalla = pantalla;
    m_nAno = ano;
    m_nPasadas = pasadas < 0 ? 0 : pasadas;
    m_nDesfase = 0;
    if (!Create(pantalla, CRectangulo(CPunto(x, y), CTamano(185, 19)), "", 0, 0, CColor::Ninguno()))
        return false;
    // White on the selector's dark bar.
    m_Texto.Create(this, CRectangulo(CPunto(10, 0), CTamano(168, 14)), "", 0x800, 0, kBlancoInfo);
    m_Texto.SetFont("helncb10", false);
    const int prof = GFXGetDepth();
    m_AtrasOn.Create("graficos\\tvmerchan\\fle_selec_on_der.bmp", 0, -1, prof);
    m_AtrasOff.Create("graficos\\tvmerchan\\fle_selec_off_der.bmp", 0, -1, prof);
    m_AtrasAlfa.CreateAlpha("graficos\\tvmerchan\\fle_selec_der_alpha.bmp");
    m_AdelanteOn.Create("graficos\\tvmerchan\\fle_selec_on_izq.bmp", 0, -1, prof);
    m_AdelanteOff.Create("graficos\\tvmerchan\\fle_selec_off_izq.bmp", 0, -1, prof);
    m_AdelanteAlfa.CreateAlpha("graficos\\tvmerchan\\fle_selec_izq_alpha.bmp");
    m_Atras.Crear(this, CRectangulo(CPunto(170, 2), CTamano(15, 15)), "", 0x800, kIdAtras);
    m_Adelante.Crear(this, CRectangulo(CPunto(0, 2), CTamano(15, 15)), "", 0x800, kIdAdelante);
    const struct {
        CBotonImagen* boton;
        CGFXSurface *on, *off, *alfa;
    } flechas[] = {{&m_Atras, &m_AtrasOn, &m_AtrasOff, &m_AtrasAlfa},
                   {&m_Adelante, &m_AdelanteOn, &m_AdelanteOff, &m_AdelanteAlfa}};
    for (const auto& f : flechas) {
        CGFXSurface* alfa = f.alfa->IsEmpty() ? nullptr : f.alfa;
        if (!f.on->IsEmpty())
            f.boton->SetImage(f.on, alfa, 2);
        if (!f.off->IsEmpty())
            f.boton->SetImage(f.off, alfa, 0);
    }
    m_Adelante.Enable(false, false);
    m_Atras.Enable(m_nPasadas > 0, false);
    Actualizar();
    return true;
}

void CSelectorTemporada::Actualizar()
{
    if (m_nDesfase == 0) {
        m_Texto.SetText(tx_klbwininfotvmerchandising::TX_TEMPORADAACTUAL);
        return;
    }
    const int primero = m_nAno - m_nDesfase;
    char texto[96];
    std::snprintf(texto, sizeof texto, "%s %02u-%02u", tx_MIXED::TX_TEMPORADA,
                  static_cast<unsigned>(((primero % 100) + 100) % 100),
                  static_cast<unsigned>((((primero + 1) % 100) + 100) % 100));
    m_Texto.SetText(texto);
}

void CSelectorTemporada::OnAtras(CRORIridow*)
{
    if (m_nDesfase >= m_nPasadas)
        return;
    ++m_nDesfase;
    // The back arrow stops at the last stored season, and at a season beginning in a year ending
    // in 99.
    const bool fin = m_nDesfase >= m_nPasadas || ((m_nAno - m_nDesfase) % 100 + 100) % 100 == 99;
    m_Atras.Enable(!fin);
    m_Adelante.Enable(true);
    Actualizar();
    if (m_pPantalla)
        m_pPantalla->RefrescarCifras();
}

void CSelectorTemporada::OnAdelante(CRORIridow*)
{
    if (m_nDesfase <= 0)
        return;
    --m_nDesfase;
    m_Adelante.Enable(m_nDesfase > 0);
    m_Atras.Enable(true);
    Actualizar();
    if (m_pPantalla)
        m_pPantalla->RefrescarCifras();
}

// ---- the screen ---------------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinInfoTVMerchandising::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaInfoTV};

int KLBWinInfoTVMerchandising::IndiceProducto(uint32_t id)
{
    if (id < kIdPrimerProducto || id >= kIdPrimerProducto + kNumProductos)
        return 0;
    const int k = static_cast<int>(id - kIdPrimerProducto);
    if (k < 8)
        return 2 * k + 1;
    if (k < 16)
        return 2 * k - 14;
    return k + 1;
}

KLBWinInfoTVMerchandising::~KLBWinInfoTVMerchandising()
{
    CerrarControles(m_aSelectores, m_aProductos, m_aCifras, m_EtqContrato, m_EtqProximo, m_Proximo, m_EtqTemporada,
                    m_Temporada, m_EtqCatering, m_EtqTienda, m_Nombre, m_EtqComprado, m_EtqVendido, m_aCantidades[0],
                    m_aCantidades[1], m_TV, m_InfoCatering, m_Cabecera.m_Escudo, m_Cabecera.m_Fecha,
                    m_Cabecera.m_TituloCompeticion);
    for (CGFXSurface* s : {&m_Marcado, &m_MarcadoAlfa, &m_Imagen})
        s->Destroy();
    m_Bot.Liberar();
    Close();
}

int KLBWinInfoTVMerchandising::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    SetColorFG(kBlancoInfo, false);
    SetFont("Ascenda12", false);
    m_pszAyuda = "ayuda\\info_tv.htm";
    Titulo().PonerTexto(tx_klbwininfotvmerchandising::TX_INFOTVMERCHAN_SEPARADO);
    m_Cabecera.Crear(this, equipo);
    m_pOficina = equipo ? OficinaClub(*equipo) : nullptr;

    // The TV row: the contract's terms, or why there is none.
    char texto[1024] = "";
    const CContratoTV* contrato = m_pOficina ? m_pOficina->m_pContratoTV : nullptr;
    if (contrato) {
        contrato->Texto(texto, sizeof texto, equipo->m_nPaisLiga);
    } else {
        std::snprintf(texto, sizeof texto, "%s%s", tx_klbwininfotvmerchandising::TX_NOTIENESCONTRATOTV,
                      m_pOficina && !m_pOficina->m_aOfertasTV.IsEmpty() ? ""
                                                                         : tx_klbwininfotvmerchandising::TX_ESPERAOFERTAS);
    }
    // The row below its caption and the two incomes.
    // Without a contract the row holds two lines of advice, in the smaller face the row's height takes.
    if (m_TV.Crear(this, CRectangulo(4, 88, 675, 115), 0, texto, contrato ? "helncb12" : "helncb10")) {
        char icono[64] = "";
        if (contrato)
            std::snprintf(icono, sizeof icono, "Graficos\\OfertasTV\\icotv_0%u.bmp",
                          static_cast<unsigned>(contrato->m_nSorteo) + 1);
        // The offers' row picture frames the channel's logo as a set's screen: without a contract
        // there is no logo, and the text stands on the screen's ground alone.
        m_TV.Imagenes(contrato ? "Graficos\\OfertasTV\\1_off.bmp" : nullptr, contrato ? "Graficos\\OfertasTV\\1_on.bmp" : nullptr,
                      contrato ? icono : nullptr);
        m_TV.Enable(false, false);
    }
    const struct {
        CGFXStaticControl* control;
        int x, y;
        const char* texto;
    } etiquetas[] = {{&m_EtqContrato, 14, 0, tx_klbwininfotvmerchandising::TX_CONTRATO_TELE},
                     {&m_EtqProximo, 236, 0, tx_klbwininfotvmerchandising::TX_INGRESOSPROXIMOPARTIDO},
                     {&m_EtqTemporada, 435, 0, tx_klbwininfotvmerchandising::TX_INGRESOSTEMPORADA},
                     {&m_Proximo, 236, 13, ""},
                     {&m_Temporada, 435, 13, ""}};
    // The amounts a line below their headings, with room between them, each box as high as its face,
    // and all above the TV row (from y 88).
    for (const auto& e : etiquetas) {
        e.control->Create(this, CRectangulo(CPunto(e.x, 62 + e.y), CTamano(195, 12)), e.texto, 0x800, 0, kBlancoInfo);
        e.control->SetFont("helncb10", false);
    }
    if (m_pOficina) {
        m_Proximo.SetText(TextoDinero(texto, m_pOficina->m_fTVPartido, m_Proximo), false);
        m_Temporada.SetText(TextoDinero(texto, m_pOficina->m_fTVAcumulado, m_Temporada), false);
    }

    // Section captions.
    m_EtqCatering.Create(this, CRectangulo(CPunto(13, 117), CTamano(178, 38)), tx_MIXED::TX_INFOCATERING, 0x800, 0,
                         kBlancoInfo);
    m_EtqTienda.Create(this, CRectangulo(CPunto(409, 117), CTamano(178, 38)),
                       tx_klbwininfotvmerchandising::TX_INFOMERCHAN, 0x800, 0, kBlancoInfo);
    for (CGFXStaticControl* c : {&m_EtqCatering, &m_EtqTienda})
        c->SetFont("helncb14", false);

    // The way to the catering information, under its caption.
    CargarBotonesInfo();
    m_InfoCatering.Crear(this, EnImagen(CRectangulo(CPunto(14, 158), CTamano(kAnchoInfo, 34)), m_Bot.m_Off),
                         tx_MIXED::TX_INFOCATERING, 0x800, kIdInfoCatering, kBlancoInfo);
    m_InfoCatering.SetFont("helncb10", false);
    m_Bot.Poner(m_InfoCatering);

    // The 28 product buttons, one radio group.
    CargarConMascara(m_Marcado, m_MarcadoAlfa, "graficos\\tvmerchan\\product_Selec");
    for (int k = 0; k < kNumProductos; ++k) {
        const int x = k < 16 ? 12 : 566;
        const int y = 200 + 20 * (k < 16 ? k : k - 16);
        CBotonOpcion& b = m_aProductos[k];
        b.Crear(this, CRectangulo(CPunto(x, y), CTamano(39, 19)), "", k == 0 ? 0x30800 : 0x20800,
                kIdPrimerProducto + static_cast<uint32_t>(k));
        if (!m_Marcado.IsEmpty())
            b.SetImage(&m_Marcado, SiHay(m_MarcadoAlfa), 2);
    }

    // The figures: three captions and amounts per block, the chosen product's name and quantities.
    for (int bloque = 0; bloque < kNumBloques; ++bloque)
        for (int c = 0; c < kNumCifras; ++c) {
            const SBloqueInfo& b = kBloquesInfo[bloque];
            // A figure as high as the rows' pitch: the amounts' descenders stay whole.
            m_aCifras[bloque][c].Create(this, CRectangulo(CPunto(b.x + 85, b.y + kPasoCifraInfo * c), CTamano(100, kPasoCifraInfo)),
                                        "", 0x800, 0, kBlancoInfo);
            m_aCifras[bloque][c].SetFont("helncb12", false);
        }
    m_Nombre.Create(this, CRectangulo(215, 316, 400, 332), "", 0x800, 0, kBlancoInfo);
    m_Nombre.SetFont("helncb12", false);
    const int yCantidades = kBloquesInfo[kBloqueProducto].y + kPasoCifraInfo * kNumCifras + 6;
    m_yCantidades = yCantidades;
    m_EtqComprado.Create(this, CRectangulo(CPunto(215, yCantidades), CTamano(kAnchoEtqCantidades, 13)), "", 0x800, 0,
                         kBlancoInfo);
    m_EtqVendido.Create(this, CRectangulo(CPunto(215, yCantidades + kPasoCifraInfo), CTamano(kAnchoEtqCantidades, 13)),
                        tx_klbwininfotvmerchandising::TX_UVENDIDAS_B, 0x800, 0, kBlancoInfo);
    for (int i = 0; i < 2; ++i) {
        m_aCantidades[i].Create(this, CRectangulo(CPunto(kXCantidades, yCantidades + kPasoCifraInfo * i), CTamano(100, kPasoCifraInfo)),
                                "", 0x800, 0, kBlancoInfo);
        m_aCantidades[i].SetFont("helncb12", false);
    }
    m_EtqVendido.SetFont(FuenteCantidad(m_EtqVendido.GetText()), false);

    // The season selectors; the club keeps its past seasons in the catering's history (the shop
    // keeps none of its own).
    const int pasadas = m_pOficina ? m_pOficina->m_Catering.m_aHistoria[0].GetNum() : 0;
    const int ano = AnoTemporadaInfo(m_pOficina);
    m_aSelectores[kBloqueCatering].Crear(this, 200, 117, ano, pasadas);
    m_aSelectores[kBloqueTienda].Crear(this, 409, 448, ano, pasadas);
    m_aSelectores[kBloqueProducto].Crear(this, 215, 376, ano, pasadas);

    Elegir(0);
    return 1;
}

void KLBWinInfoTVMerchandising::CargarBotonesInfo()
{
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    // The plate is wider than the catering button: narrowed to it, its right border shows.
    m_Bot.Estrechar(kAnchoInfo);
}

void KLBWinInfoTVMerchandising::OnInfoCatering(CRORIridow*)
{
    EndModal(KLBWinInfoCatering::kIdPantalla);
}

void KLBWinInfoTVMerchandising::OnProducto(CRORIridow* control)
{
    const int k = static_cast<int>(control->GetId() - kIdPrimerProducto);
    if (k < 0 || k >= kNumProductos)
        return;
    Elegir(k);
}

void KLBWinInfoTVMerchandising::Elegir(int k)
{
    m_nIndice = IndiceProducto(kIdPrimerProducto + static_cast<uint32_t>(k));
    for (int i = 0; i < kNumProductos; ++i)
        if (m_aProductos[i].IsCreated())
            m_aProductos[i].SetCheck(i == k ? 1 : 0);
    const bool catering = k < 16;
    const char* cantidad = catering ? tx_klbwininfotvmerchandising::TX_UNIDADES_COMPRADAS
                                    : tx_klbwininfotvmerchandising::TX_UFABRICADAS;
    m_EtqComprado.SetFont(FuenteCantidad(cantidad), false);
    m_EtqComprado.SetText(cantidad, false);
    ColocarCantidades();
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "graficos\\tvmerchan\\ico_%s%02d_center.bmp", catering ? "cat" : "mer",
                  catering ? k + 1 : k - 15);
    m_Imagen.Destroy();
    m_Imagen.Create(ruta, 0, -1, GFXGetDepth());
    // The shop's goods in the club's own colours, as its shop shows them.
    SColoresClub colores;
    if (!catering && GetEquipo() && ColoresDelClub(*GetEquipo(), colores)) {
        std::snprintf(ruta, sizeof ruta, "graficos\\tvmerchan\\ico_mer%02d_center_colores.bmp", k - 15);
        PintarConColoresClub(m_Imagen, ruta, colores);
    }
    m_Nombre.SetText(catering ? NombreCateringInfo(k) : NombreProductoMerchandising(k - 16), false);
    RefrescarCifras();
}

void KLBWinInfoTVMerchandising::ColocarCantidades()
{
    // A caption longer than its box even in the smallest face (the Catalan ones) widens both boxes,
    // and the quantities move right, a space clear of it.
    int ancho = kAnchoEtqCantidades;
    for (const CGFXStaticControl* e : {&m_EtqComprado, &m_EtqVendido}) {
        const char* texto = e->GetText() ? e->GetText() : "";
        ancho = std::max(ancho, GFXGetFontInfo(FuenteCantidad(texto))->TextWidth(texto) + 1);
    }
    const int x = ancho > kAnchoEtqCantidades ? 215 + ancho + 4 : kXCantidades;
    for (int i = 0; i < 2; ++i) {
        const int y = m_yCantidades + kPasoCifraInfo * i;
        (i ? m_EtqVendido : m_EtqComprado).Move(CRectangulo(CPunto(215, y), CTamano(ancho, 13)), false);
        m_aCantidades[i].Move(CRectangulo(CPunto(x, y), CTamano(kXCantidades + 100 - x, kPasoCifraInfo)), false);
    }
}

void KLBWinInfoTVMerchandising::Cifras(int bloque, double gastos, double ingresos, double beneficio)
{
    const double valores[kNumCifras] = {gastos, ingresos, beneficio};
    for (int c = 0; c < kNumCifras; ++c) {
        // A loss as its absolute value in red; whole where it fits in its box, in millions where not.
        char texto[kTamTexto];
        CGFXStaticControl& cifra = m_aCifras[bloque][c];
        cifra.SetColorFG(valores[c] < 0 ? kRojoInfo : kBlancoInfo, false);
        cifra.SetText(TextoDinero(texto, std::fabs(valores[c]), cifra), false);
    }
}

void KLBWinInfoTVMerchandising::RefrescarCifras()
{
    if (!m_pOficina) {
        Invalidate();
        return;
    }
    const CMerchandising& tienda = m_pOficina->m_Merchandising;
    const CCatering& catering = m_pOficina->m_Catering;
    const int pasadas = catering.m_aHistoria[0].GetNum();

    // The shop: its totals now; it stores no past seasons, so those are empty.
    if (m_aSelectores[kBloqueTienda].Desfase() == 0)
        Cifras(kBloqueTienda, std::floor(tienda.TotalCostes()), std::floor(tienda.TotalIngresos()),
               std::floor(tienda.TotalBeneficio()));
    else
        Cifras(kBloqueTienda, 0, 0, 0);

    // The catering: every kind and date now, or the 16 summary rows of the season chosen.
    const int h = m_aSelectores[kBloqueCatering].Desfase();
    if (h == 0) {
        const double gastos = std::floor(catering.GastoCompras(CProductoCatering::kTodas, 0, CCatering::kTodosProductos));
        const double ingresos =
            std::floor(catering.IngresoVentas(CProductoCatering::kTodas, 0, CCatering::kTodosProductos));
        Cifras(kBloqueCatering, gastos, ingresos, std::floor(ingresos - gastos));
    } else {
        double gastos = 0, ingresos = 0;
        for (int p = 0; p < CCatering::kNumProductos; ++p) {
            const CResumenCatering r = catering.GetFilaResumen(p, pasadas - h);
            gastos += r.m_nCoste;
            ingresos += r.m_nIngresos;
        }
        Cifras(kBloqueCatering, gastos, ingresos, ingresos - gastos);
    }

    // The chosen product.
    const int t = m_aSelectores[kBloqueProducto].Desfase();
    uint32_t compradas = 0, vendidas = 0;
    if (m_nIndice > 16) {
        const CProductoMerchandising& p = tienda.m_aProductos[m_nIndice - 17];
        if (t == 0) {
            Cifras(kBloqueProducto, p.m_nCosteTotal, std::floor(p.TotalIngresos()), std::floor(p.Beneficio()));
            compradas = p.m_nPedidoTotal;
            vendidas = p.TotalUnidades();
        } else {
            Cifras(kBloqueProducto, 0, 0, 0);
        }
    } else if (m_nIndice >= 1) {
        const int producto = m_nIndice - 1;
        if (t == 0) {
            const double gastos = catering.GastoCompras(CProductoCatering::kTodas, 0, producto);
            const double ingresos = catering.IngresoVentas(CProductoCatering::kTodas, 0, producto);
            Cifras(kBloqueProducto, gastos, ingresos, ingresos - gastos);
            const uint32_t totales = catering.TotalesProducto(producto, 0);
            compradas = totales >> 16;
            vendidas = totales & 0xFFFFu;
        } else {
            const CResumenCatering r = catering.GetFilaResumen(producto, pasadas - t);
            Cifras(kBloqueProducto, r.m_nCoste, r.m_nIngresos, static_cast<double>(r.m_nIngresos) - r.m_nCoste);
            compradas = r.m_nCompradas;
            vendidas = r.m_nVendidas;
        }
    }
    char texto[32];
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(compradas));
    m_aCantidades[0].SetText(texto, false);
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(vendidas));
    m_aCantidades[1].SetText(texto, false);
    Invalidate();
}

void KLBWinInfoTVMerchandising::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    // The product names beside their buttons, the blocks' captions and the chosen product's picture.
    dc.SetFont("helncb10");
    dc.SetColorFG(kBlancoInfo);
    for (int k = 0; k < kNumProductos; ++k) {
        const bool catering = k < 16;
        const int y = 200 + 20 * (catering ? k : k - 16) - 5;
        const int x = catering ? 55 : 390;
        dc.Text(CRectangulo(x, y, x + 170, y + 30),
                catering ? NombreCateringInfo(k) : NombreProductoMerchandising(k - 16), GFX_TXT_LLENO);
    }
    const char* const titulos[kNumCifras] = {tx_MIXED::TX_GASTOS, tx_MIXED::TX_INGRESOS, tx_MIXED::TX_BENEFICIOS};
    for (const SBloqueInfo& b : kBloquesInfo)
        for (int c = 0; c < kNumCifras; ++c)
            dc.Text(CRectangulo(CPunto(b.x, b.y + kPasoCifraInfo * c), CTamano(85, 13)), titulos[c],
                    GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    if (!m_Imagen.IsEmpty())
        dc.DrawBitmap(m_Imagen, 307 - m_Imagen.Width() / 2, 200);
}
