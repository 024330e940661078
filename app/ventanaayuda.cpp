// The help viewer popup and the lookup of help pages in the game folder and the alternative folder.
#include "app/ventanaayuda.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>
#include <strings.h>

#include "app/ventanaprincipal.h"
#include "core/archivofdi.h"
#include "core/ficherodanado.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/tx_MIXED.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaAyuda[] = {
    GFXW_CLICK(CVentanaAyuda::kComandoOk, CVentanaAyuda::Aceptar),
    {0, 0, 0, nullptr},
};

// Largest help page read (the game's are a few kilobytes).
constexpr uint64_t kMaxBytesPaginaAyuda = 16u * 1024 * 1024;

bool EsFicheroAyuda(const std::string& real)
{
    std::error_code ec;
    return !real.empty() && std::filesystem::is_regular_file(real, ec);
}

// One paragraph of a page holding `texto` as it reads.
std::string ParrafoDeMensaje(const std::string& texto)
{
    std::string html = "<p>";
    for (char c : texto) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        default: html += c;
        }
    }
    return html + "</p>";
}

// `pagina` with the paragraphs `parrafos` first in its body (before it all when it has none).
std::string ConAvisoDelante(const std::string& pagina, const std::string& parrafos)
{
    const size_t abre = pagina.find("<body");
    const size_t cuerpo = abre == std::string::npos ? std::string::npos : pagina.find('>', abre);
    if (cuerpo == std::string::npos)
        return parrafos + pagina;
    return pagina.substr(0, cuerpo + 1) + parrafos + pagina.substr(cuerpo + 1);
}

}  // namespace

std::string PaginaDeMensaje(const std::string& texto)
{
    return "<html><body>" + ParrafoDeMensaje(texto) + "</body></html>";
}

bool PaginaAyudaEntera(const std::string& html)
{
    for (unsigned char c : html)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            return false;
    size_t fin = html.size();
    while (fin > 0 && std::strchr(" \t\n\r\f", html[fin - 1]))
        --fin;
    constexpr char kCierre[] = "</html>";
    constexpr size_t kLargoCierre = sizeof kCierre - 1;
    return fin >= kLargoCierre && strncasecmp(html.data() + fin - kLargoCierre, kCierre, kLargoCierre) == 0;
}

const GFXW_MSGMAP CVentanaAyuda::gfxwMsgMap = {&CKlbGFXPopup::gfxwMsgMap, kMapaAyuda};

std::vector<std::string> PaginasAyudaDelIdioma(const char* pagina, int32_t idioma)
{
    std::vector<std::string> rutas;
    if (!pagina || !*pagina)
        return rutas;
    // The languages' folders beside the Spanish pages, as the world's generator writes them.
    static const char* const kCarpetas[] = {"", "", "", "en", "it", "fr", "ca", "de"};
    const std::string ruta = pagina;
    const size_t barra = ruta.find_last_of("\\/");
    const std::string carpeta = barra == std::string::npos ? "" : ruta.substr(0, barra + 1);
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    const char* propia = idioma >= 0 && idioma < 8 ? kCarpetas[idioma] : "";
    if (*propia)
        rutas.push_back(carpeta + propia + "\\" + nombre);
    if (*propia && std::strcmp(propia, "en") != 0)
        rutas.push_back(carpeta + "en\\" + nombre);
    rutas.push_back(ruta);
    return rutas;
}

std::string BuscarPaginaAyuda(const char* pagina, std::vector<std::string>* ilegibles, std::string* hallada)
{
    std::string real;
    for (const std::string& ruta : PaginasAyudaDelIdioma(pagina, textos::principal::g_nIdioma)) {
        bool esta = ResolverRuta(ruta.c_str(), real) && EsFicheroAyuda(real) && !FicheroSinPermisoDeLectura(ruta.c_str());
        if (!esta && ilegibles && RutaQueNoSeLee(ruta.c_str()))
            ilegibles->push_back(ruta);
        if (!esta)
            if (const char* alternativa = CarpetaDatosAlternativa())
                esta = ResolverRutaEn(alternativa, ruta.c_str(), real) && EsFicheroAyuda(real);
        if (esta) {
            if (hallada)
                *hallada = ruta;
            return real;
        }
    }
    return "";
}

CVentanaAyuda::CVentanaAyuda() = default;

CVentanaAyuda::~CVentanaAyuda()
{
    m_Explorador.Close();
    m_Ok.Close();
    Close();
}

std::string HtmlPaginaAyuda(const char* pagina, bool* entera)
{
    if (entera)
        *entera = false;
    std::vector<std::string> ilegibles;
    std::string hallada;
    const std::string real = BuscarPaginaAyuda(pagina, &ilegibles, &hallada);
    if (real.empty() && ilegibles.empty())
        return "";
    std::string html;
    if (!real.empty()) {
        // Through the data files' opener: a pipe put in the page's place since it was found is
        // refused, not waited on.
        std::vector<uint8_t> bytes;
        EMotivoIlegible motivo = EMotivoIlegible::kDanado;
        if (LeerFicheroDatosEn(real, bytes, &motivo, 0, kMaxBytesPaginaAyuda))
            html.assign(bytes.begin(), bytes.end());
        if (motivo == EMotivoIlegible::kNinguno && !PaginaAyudaEntera(html))
            motivo = html.empty() ? EMotivoIlegible::kVacio : EMotivoIlegible::kDanado;
        if (motivo != EMotivoIlegible::kNinguno) {
            // A page cut short, with bytes that no page holds or that does not read: the window
            // says so in its place, with why, the terminal names it once, and the game goes on.
            AvisarFicheroIlegible(hallada.c_str(), motivo, false);
            html = PaginaDeMensaje(TextoFicheroIlegible(hallada.c_str(), motivo));
        } else if (entera) {
            *entera = true;
        }
    }
    if (!ilegibles.empty()) {
        // A page of the player's language that cannot be read (a folder in its place): named on
        // the terminal and above the page shown instead (another language's), or alone.
        std::string aviso;
        for (const std::string& ruta : ilegibles) {
            AvisarFicheroDanadoEnTerminal(ruta.c_str(), kDanadoSinContenido);
            char texto[768];
            std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_AYUDA_OTRO_IDIOMA, RutaParaUsuario(ruta.c_str()).c_str());
            aviso += ParrafoDeMensaje(real.empty() ? TextoFicheroDanado(ruta.c_str(), kDanadoSinContenido) : texto);
        }
        html = ConAvisoDelante(html.empty() ? "<html><body></body></html>" : html, aviso);
    }
    return html;
}

int CVentanaAyuda::Crear(CRORIridow* padre, const char* pagina, int)
{
    const std::string html = HtmlPaginaAyuda(pagina);
    if (html.empty())
        return 0;
    if (!Create(padre, CRectangulo(80, 60, 720, 540), "", 0, 0, CColor(0, 0, 0), CColor(255, 255, 255)))
        return 0;
    SetFont("helncb12");
    SetImage("graficos\\ayuda\\ventana_ayuda.jpg");

    m_OkOn.Create("graficos\\ayuda\\boton_ok_on.bmp", 0, -1, GFXGetDepth());
    m_OkOff.Create("graficos\\ayuda\\boton_ok_off.bmp", 0, -1, GFXGetDepth());
    m_OkOnAlfa.CreateAlpha("graficos\\ayuda\\boton_ok_on_alpha.bmp");
    m_OkAlfa.CreateAlpha("graficos\\ayuda\\boton_ok_alpha.bmp");
    const int ancho = m_OkOn.IsEmpty() ? 80 : m_OkOn.Width();
    const int alto = m_OkOn.IsEmpty() ? 28 : m_OkOn.Height();
    m_Ok.Crear(this, CRectangulo(550, 440, 550 + ancho, 440 + alto), tx_MIXED::TX_OK, 0x800, kComandoOk,
               CColor(255, 255, 255));
    m_Ok.SetFont("helcb11");
    m_Ok.SetImage(&m_OkOff, m_OkAlfa.IsEmpty() ? nullptr : &m_OkAlfa, 0);
    m_Ok.SetImage(&m_OkOn, m_OkOnAlfa.IsEmpty() ? nullptr : &m_OkOnAlfa, 2);

    if (CGFXMainWindow::pMainWnd)
        CGFXMainWindow::pMainWnd->DoUpdate();
    ChangeCursor("Wait");
    m_Explorador.Create(this, CRectangulo(13, 13, 627, 438), "", 0, 0, CColor(0, 0, 0), CColor(255, 255, 255));
    m_Explorador.SetFontSize(2);
    std::string carpeta = pagina;
    const size_t barra = carpeta.find_last_of("\\/");
    carpeta = barra == std::string::npos ? "" : carpeta.substr(0, barra + 1);
    m_Explorador.SetHtmlTexto(html.c_str(), carpeta.c_str());
    ChangeCursor("");
    return 1;
}

void CVentanaAyuda::Aceptar(CRORIridow*)
{
    EndModal(1);
}

int EjecutarAyuda(CKlbGFXPopup* dueno, const char* pagina)
{
    auto* v = NuevoObjeto<CVentanaAyuda>();
    if (!v->Crear(dueno, pagina)) {
        delete v;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(v, dueno);
}
