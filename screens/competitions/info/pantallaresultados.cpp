// The results screen (920): its construction, the page and trophies of the competition shown, and the
// cups menu of the chosen country.
#include "screens/competitions/info/pantallaresultados.h"

#include <cstdio>
#include <new>
#include <string>

#include "app/flujos.h"
#include "app/pantallasonline.h"
#include "screens/competitions/info/pasosinfo.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "app/ventanamensaje.h"
#include "competitions/competicion.h"
#include "competitions/paginacompeticion.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/fichero.h"
#include "platform/win/cadenas.h"
#include "texts/sin_contexto.h"
#include "texts/tx_klb8dlgordenacion.h"
#include "texts/tx_pantallaresultados.h"

namespace {

constexpr uint16_t kPaisNingunoRes = 0xFFFF;

bool SinPaisRes(uint16_t v)
{
    return v == 0 || v == kPaisNingunoRes;
}

// A national league: a division of one country, whose page opens before its first matchday.
bool EsLigaNacionalRes(CCompeticion& c)
{
    const CDescriptorCompeticion& d = c.GetDescriptor();
    return d.m_bLiga != 0 && !SinPaisRes(d.m_nPais);
}

bool SinEmpezarRes(CCompeticion& c)
{
    const CNXDate* hoy = CContextoJuego::m_pFechaActual;
    return hoy && c.AntesDeEmpezar(*hoy);
}

// The competition's name, or its entry's when it has several, into a buffer of `tam` characters.
void NombreEntradaRes(CCompeticion& c, int indice, char* buffer, int tam)
{
    buffer[0] = '\0';
    if (c.GetNumGrupos() == 1)
        c.GetNombre(buffer, tam);
    else
        c.GetNombreGrupo(indice, buffer, tam);
    buffer[tam - 1] = '\0';
}

bool EsLetraAnsi(unsigned char c)
{
    return MayusculaAnsi(c) != MinusculaAnsi(c);
}

// The words that join a name's parts, written small inside a name in every language of the game.
bool EsPalabraDeEnlace(const std::string& palabra)
{
    static const char* const kEnlaces[] = {"de", "del", "la", "las", "los", "el", "y", "i", "e", "di", "da",
                                           "du", "des", "le", "les", "et", "of", "the", "and", "der", "die",
                                           "das", "und", "von", "al"};
    for (const char* e : kEnlaces)
        if (palabra == e)
            return true;
    return false;
}

}  // namespace

std::string CPantallaResultados::NombreOpcionMenu(const char* nombre)
{
    std::string s = nombre ? nombre : "";
    // A name written with small letters keeps its own case ("Copa del Rey").
    bool letras = false;
    for (unsigned char c : s) {
        if (EsLetraAnsi(c) && MinusculaAnsi(c) == c)
            return s;
        letras = letras || EsLetraAnsi(c);
    }
    if (!letras)
        return s;
    // One written wholly in capitals (the summer trophies) is written as the others are: each word
    // with its first letter in capitals, the joining words small after the first.
    size_t i = 0;
    bool primera = true;
    while (i < s.size()) {
        while (i < s.size() && !EsLetraAnsi(static_cast<unsigned char>(s[i])))
            ++i;
        size_t fin = i;
        while (fin < s.size() && EsLetraAnsi(static_cast<unsigned char>(s[fin])))
            ++fin;
        if (fin == i)
            break;
        std::string palabra = s.substr(i, fin - i);
        for (char& c : palabra)
            c = static_cast<char>(MinusculaAnsi(static_cast<unsigned char>(c)));
        if (primera || !EsPalabraDeEnlace(palabra))
            palabra[0] = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(palabra[0])));
        s.replace(i, fin - i, palabra);
        primera = false;
        i = fin;
    }
    return s;
}

// ---- the cups menu ----

void CMenuCopas::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimer) {
        CRORIridow::GFXEvTimer(id, cuenta);
        return;
    }
    ++m_nTicks;
    KillTimer(kTimer);
    if (!GetAbsRect().Contiene(CGFXSistema::PosicionRaton())) {
        if (auto* pantalla = dynamic_cast<CPantallaResultados*>(GetParent()))
            pantalla->CerrarMenuCopas();
        else
            Close();
        return;
    }
    SetTimer(kTimer, kEspera_ms);
}

void CMenuCopas::PaintWindow(CGFXDrawContext& dc)
{
    dc.FillRect(CliRect(), kColorFondo);
    dc.Frame(CliRect(), kColorMarco);
}

// ---- the screen ----

static const GFXW_MSGMAP_ENTRY kMapaPantallaResultados[] = {
    GFXW_CLICK(CPantallaResultados::kIdSelector, CPantallaResultados::OnSelector),
    GFXW_CLICK(CPantallaResultados::kIdBotonCopas, CPantallaResultados::OnBotonCopas),
    GFXW_CLICK(CPantallaResultados::kIdOpcionMenu, CPantallaResultados::OnOpcionMenu),
    GFXW_CLICK(938, CPantallaResultados::OnGoleadores),
    GFXW_CLICK(kResultadoAtras, CPantallaResultados::OnVolver),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaResultados::gfxwMsgMap = {&CPantallaCompSelector::gfxwMsgMap, kMapaPantallaResultados};

CPantallaResultados::~CPantallaResultados()
{
    BorrarOpcionesMenu();
    if (m_Menu.IsCreated())
        m_Menu.Close();
    m_Pagina.Liberar();
}

int CPantallaResultados::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    CEquipo* registro = nullptr;
    if (!CrearPantallaComp(padre, equipo, kIdPantalla, "ayuda\\resultados.htm", "ayuda\\resultados.competicion.virtual.htm",
                           tx_pantallaresultados::TEXT_RESULTADOS, registro))
        return 0;
    // The league pages draw on the screen's own background (the cup pages load theirs round by round).
    Fondo().Create("Graficos\\comps\\fondo_001.jpg", 0, -1, GFXGetDepth());
    const int virtualId = CPantallaCompSelector::CompeticionListada(kSimuladorCopa) ? kSimuladorCopa
                          : CPantallaCompSelector::CompeticionListada(kLigaVirtual) ? kLigaVirtual
                                                                  : 0;
    if (virtualId) {
        AbrirPagina(static_cast<uint16_t>(virtualId), 0);
    } else {
        const int prof = GFXGetDepth();
        const bool argentina = registro && registro->m_nPaisLiga == 3;
        m_ImagenArte.Create(argentina ? "Graficos\\comps\\selec_trofeos_arg.bmp" : "Graficos\\comps\\selec_trofeos_esp.bmp",
                            0, -1, prof);
        m_ArteTrofeos.Create(this, CRectangulo(516, 341, 631, 501), "", 2048, 0);
        if (!m_ImagenArte.IsEmpty())
            m_ArteTrofeos.SetImage(&m_ImagenArte, 0);
        m_ArteTrofeos.Enable(false, false);
        m_ArteTrofeos.MoveToBottom(false);
        // The upper name stands between the cups button and the right end of the trophies' art.
        m_NombreArriba.Create(this, CRectangulo(547, 415, 631, 425), "", 2048, 0, CColor(255, 255, 255));
        m_NombreAbajo.Create(this, CRectangulo(529, 511, 643, 521), "", 2048, 0, CColor(255, 255, 255));
        m_NombreArriba.SetFont("Euro8", false);
        m_NombreAbajo.SetFont("Euro8", false);
        CargarOnOffConMascara(m_BotonOn, m_BotonOff, m_BotonAlfa, "Graficos\\comps\\bot");
        m_BotonCopas.Create(this, CRectangulo(503, 410, 545, 429), "", 2048, kIdBotonCopas);
        CGFXSurface* mascara = SiHay(m_BotonAlfa);
        if (!m_BotonOff.IsEmpty())
            m_BotonCopas.SetImage(&m_BotonOff, mascara, 0);
        if (!m_BotonOn.IsEmpty())
            m_BotonCopas.SetImage(&m_BotonOn, mascara, 1);
        m_BotonCopas.MoveToTop(false);
        // The selector picks the team's country and division and tells this screen at once.
        m_Selector.Crear(this, 500, 128, kIdSelector, registro);
    }
    Invalidate(false);
    if (valor != 0 && CPantallaCompSelector::CompeticionListada(valor))
        MostrarCompeticion(static_cast<uint16_t>(valor), 0);
    return 1;
}

bool CPantallaResultados::AbrirPagina(uint16_t competicion, int indice)
{
    if (!EsperarDatosCompeticionOnline("CVTDACompeticionResultados", competicion))
        return false;
    m_Pagina.Liberar();
    m_nCompeticion = 0;
    CCompeticion* c = CPantallaCompSelector::CompeticionListada(competicion);
    if (!c || !m_Pagina.Mostrar(*this, c, indice, m_nEquipo))
        return false;
    m_nCompeticion = competicion;
    return true;
}

bool CPantallaResultados::MostrarCompeticion(uint16_t competicion, int indice)
{
    CCompeticion* c = CPantallaCompSelector::CompeticionListada(competicion);
    if (!c)
        return false;
    const bool abierta = AbrirPagina(competicion, indice);
    const char* ruta = RutaTrofeo(c, ETamanoTrofeo::kMini, indice);
    char nombre[128];
    NombreEntradaRes(*c, indice, nombre, sizeof nombre);
    m_ImagenTrofeo.Destroy();
    const bool hayImagen = ruta && m_ImagenTrofeo.Create(ruta, 0, -1, GFXGetDepth());
    // An international cup's trophy stands lower, its name under it; a national one's name goes above.
    const bool internacional = c->EsCopaInternacional();
    CRORIridow& trofeo = internacional ? m_TrofeoInternacional : m_TrofeoNacional;
    CRORIridow& otro = internacional ? m_TrofeoNacional : m_TrofeoInternacional;
    if (otro.IsCreated())
        otro.Close();
    if (trofeo.IsCreated())
        trofeo.Close();
    if (hayImagen && trofeo.Create(this, CRectangulo(552, internacional ? 425 : 341, 616, 501), "", 2048, 0))
        trofeo.SetImage(&m_ImagenTrofeo, 0);
    // The name as the cups menu writes it (a summer trophy's capitals were cut where its menu entry
    // reads whole), kept on the trophies' panel (its art ends 102 pixels on): shortened where it is
    // longer.
    const std::string escrito = NombreOpcionMenu(nombre);
    const CGFXFontInfo* fuente = GFXGetFontInfo("Euro8");
    const std::string ajustado = fuente ? TextoQueCabe(escrito.c_str(), *fuente, kAnchoNombreTrofeo) : escrito;
    const std::string arriba = fuente ? TextoQueCabe(escrito.c_str(), *fuente, kAnchoNombreSobreTrofeo) : escrito;
    m_NombreAbajo.SetText(internacional ? ajustado.c_str() : "");
    m_NombreAbajo.MoveToBottom();
    m_NombreArriba.SetText(internacional ? "" : arriba.c_str());
    m_NombreArriba.MoveToTop();
    return abierta;
}

std::vector<uint32_t> CPantallaResultados::OpcionesMenuCopas(int pais)
{
    std::vector<uint32_t> opciones;
    const uint16_t p16 = static_cast<uint16_t>(pais);
    const std::vector<int32_t> ligas = CompeticionesPorTipo(0xFFFF, 0xFFFF, p16, 1, 0);
    const std::vector<int32_t> copas = CompeticionesPorTipo(0xFFFF, 0xFFFF, 0xFFFF, 0, 1);
    const std::vector<int32_t> otras = CompeticionesPorTipo(0xFFFF, 0xFFFF, 0xFFFF, 0, 0);
    auto anadir = [&opciones](const std::vector<int32_t>& ids, auto acepta) {
        for (int32_t id : ids) {
            CCompeticion* c = CPantallaCompSelector::CompeticionListada(id);
            if (!c || !acepta(c->GetDescriptor()))
                continue;
            for (int k = 0; k < c->GetNumGrupos(); ++k)
                if (PaginasPantalla::TienePaginaResultados(c, k))
                    opciones.push_back(static_cast<uint32_t>(id) << 16 | static_cast<uint32_t>(k));
        }
    };
    auto delPais = [p16](const CDescriptorCompeticion& d) { return d.m_nPais == p16; };
    // The continent's competitions: an area of their own that the country's first league shares (the
    // South American cups are not Italy's); the world's, 0xFFFF, come last, once.
    CCompeticion* primeraLiga = ligas.empty() ? nullptr : CPantallaCompSelector::CompeticionListada(ligas.front());
    const uint16_t areaLiga = primeraLiga ? primeraLiga->GetDescriptor().m_nArea : 0;
    auto continental = [areaLiga](const CDescriptorCompeticion& d) {
        return !SinPaisRes(d.m_nArea) && SinPaisRes(d.m_nPais) && (d.m_nArea & areaLiga) != 0;
    };
    auto mundial = [](const CDescriptorCompeticion& d) { return SinPaisRes(d.m_nArea) && SinPaisRes(d.m_nPais); };
    anadir(copas, delPais);
    anadir(otras, delPais);
    if (primeraLiga && areaLiga != 0) {
        anadir(copas, continental);
        anadir(otras, continental);
    }
    anadir(copas, mundial);
    anadir(otras, mundial);
    return opciones;
}

CRectangulo CPantallaResultados::RectOpcionMenu(int i, int n)
{
    // Two columns side by side that never overlap: a long name in the first ("Promotion Tournament")
    // ran under the second's buttons, which began inside it.
    const int mitad = n / 2;
    if (i < mitad)
        return CRectangulo(CPunto(4, 3 + 12 * i), CTamano(kAnchoOpcionMenu, 12));
    return CRectangulo(CPunto(8 + kAnchoOpcionMenu, 3 + 12 * (i - mitad)), CTamano(kAnchoOpcionMenu, 12));
}

void CPantallaResultados::BorrarOpcionesMenu()
{
    for (auto& o : m_apOpciones)
        if (o->IsCreated())
            o->Close();
    m_apOpciones.clear();
}

void CPantallaResultados::CerrarMenuCopas()
{
    BorrarOpcionesMenu();
    if (m_Menu.IsCreated())
        m_Menu.Close();
}

void CPantallaResultados::AbrirMenuCopas()
{
    const std::vector<uint32_t> opciones = OpcionesMenuCopas(m_Selector.GetPais());
    CerrarMenuCopas();
    const int n = static_cast<int>(opciones.size());
    if (!m_Menu.Create(this, CRectangulo(CPunto(336, 357), CTamano(kAnchoMenu, (n / 2) * 12 + 22)), "", 2048, 0))
        return;
    std::vector<std::string> nombres(opciones.size());
    for (size_t i = 0; i < opciones.size(); ++i)
        if (CCompeticion* c = CPantallaCompSelector::CompeticionListada(static_cast<int32_t>(opciones[i] >> 16))) {
            char nombre[500];
            NombreEntradaRes(*c, static_cast<int>(opciones[i] & 0xFFFF), nombre, sizeof nombre);
            nombres[i] = NombreOpcionMenu(nombre);
        }
    // Every entry in one face: the menu's own, or a narrower one where a long name (the summer
    // trophies, in English and German) would not stand whole in it.
    const char* fuente = "Helcb11";
    for (const char* f : {"Helcb11", "helncb10", "helncr10", "futcon8"}) {
        fuente = f;
        const CGFXFontInfo* info = GFXGetFontInfo(f);
        bool caben = info != nullptr;
        for (const std::string& nombre : nombres)
            caben = caben && info->TextWidth(nombre.c_str()) + 1 <= kAnchoOpcionMenu - 2;
        if (caben)
            break;
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t v = opciones[static_cast<size_t>(i)];
        CCompeticion* c = CPantallaCompSelector::CompeticionListada(static_cast<int32_t>(v >> 16));
        if (!c)
            continue;
        const bool gris = SinEmpezarRes(*c) && !EsLigaNacionalRes(*c);
        auto* boton = NuevoObjeto<CGFXButtonControl>();
        m_apOpciones.emplace_back(boton);
        boton->Create(&m_Menu, RectOpcionMenu(i, n), nombres[static_cast<size_t>(i)].c_str(), 2099232, kIdOpcionMenu,
                      gris ? CColor(128, 128, 128) : CColor(255, 255, 255));
        boton->SetFont(fuente, false);
        boton->SetData(v);
    }
    m_Menu.SetTimer(CMenuCopas::kTimer, CMenuCopas::kPrimeraEspera_ms);
}

void CPantallaResultados::OnSelector(CRORIridow*)
{
    AbrirPagina(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
    const bool argentina = m_Selector.GetPais() == 3;
    m_ImagenArte.Create(argentina ? "Graficos\\comps\\selec_trofeos_arg.bmp" : "Graficos\\comps\\selec_trofeos_esp.bmp", 0,
                        -1, GFXGetDepth());
    if (m_ArteTrofeos.IsCreated()) {
        if (!m_ImagenArte.IsEmpty())
            m_ArteTrofeos.SetImage(&m_ImagenArte, 0);
        m_ArteTrofeos.Invalidate();
    }
    if (m_TrofeoNacional.IsCreated())
        m_TrofeoNacional.Close();
    if (m_TrofeoInternacional.IsCreated())
        m_TrofeoInternacional.Close();
    m_NombreArriba.SetText("");
    m_NombreAbajo.SetText("");
}

void CPantallaResultados::OnBotonCopas(CRORIridow*)
{
    AbrirMenuCopas();
}

void CPantallaResultados::OnOpcionMenu(CRORIridow* control)
{
    if (!control)
        return;
    const uint32_t v = static_cast<uint32_t>(control->GetData());
    const uint16_t id = static_cast<uint16_t>(v >> 16);
    const int indice = static_cast<int>(v & 0xFFFF);
    SonidoPantalla(kSonidoOpcion);
    CCompeticion* c = CPantallaCompSelector::CompeticionListada(id);
    // The control belongs to the menu: everything it needs is read before the menu goes.
    if (c && (!SinEmpezarRes(*c) || EsLigaNacionalRes(*c))) {
        CerrarMenuCopas();
        MostrarCompeticion(id, indice);
        return;
    }
    CerrarMenuCopas();
    if (!c)
        return;
    CNXDate primera;
    c->GetPrimeraFecha(primera);
    char fecha[80];
    primera.Formatear(fecha, sizeof fecha);
    char texto[512];
    // The caption and the date as the language writes them ("DATE: 5 September 2000.").
    std::snprintf(texto, sizeof texto, tx_pantallaresultados::TEXTO_NOSTART_FECHA,
                  tx_pantallaresultados::TEXTO_NOSTART, tx_klb8dlgordenacion::TEXTO_FECHA, fecha);
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, 1, 0, 0);
}

void CPantallaResultados::OnGoleadores(CRORIridow* control)
{
    // The competition shown goes on to the top scorers, as on the standings screen.
    SetData(m_nCompeticion);
    EndModal(static_cast<int>(control->GetId()));
}
