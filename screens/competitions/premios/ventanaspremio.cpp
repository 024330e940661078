// The result box of the cup-finals screen and the clubs window of the teams-in-competitions screen.
#include "screens/competitions/premios/ventanaspremio.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/graficosglobales.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/partido.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/info/pantallasinfo.h"
#include "screens/competitions/info/pasosinfo.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_pantallascompinfo.h"

namespace {

constexpr const char* kCarpetaGanadores = "Graficos\\comps\\Ganadores_comps\\";
constexpr CColor kColorCampeon(0x1F5795);
constexpr CColor kColorTexto(0x494530);

}  // namespace

CEnlaceVentanasPremio& EnlaceVentanasPremio()
{
    static CEnlaceVentanasPremio enlace;
    return enlace;
}

bool CVentanaPremio::Crear(CRORIridow* padre, int x, int y, bool dosPartidos, int32_t competicion)
{
    m_nCompeticion = competicion;
    m_bAncho = dosPartidos ? 1 : 0;
    const int ancho = dosPartidos ? 235 : 205;
    if (!Create(padre, CRectangulo(x, y, x + ancho, y + 60), "", 0, 0, CColor::Ninguno()))
        return false;
    const char* ruta = RutaTrofeo(competicion, ETamanoTrofeo::kMini);
    CGFXSurface& trofeo = m_aImagenes[kTrofeo];
    trofeo.Destroy();
    if (ruta && trofeo.Create(ruta, 0, -1, GFXGetDepth()) && !trofeo.IsEmpty()) {
        const int w = trofeo.Width(), h = trofeo.Height();
        const int izq = x + 10 - w / 2, arriba = y + 56 - h;
        if (m_Interior.Create(padre, CRectangulo(izq, arriba, izq + w, arriba + h), "", 2048, 0, CColor::Ninguno()))
            m_Interior.SetImage(&trofeo, 0);
    }
    const char* const nombres[4] = {"barra1_titulo", "barra1", "barra2_titulo", "barra2"};
    for (int k = 0; k < 4; ++k) {
        const std::string base = std::string(kCarpetaGanadores) + nombres[k];
        m_aImagenes[k].Create((base + ".bmp").c_str(), 0, -1, GFXGetDepth());
        m_aImagenes[kMascaras + k].CreateAlpha((base + "_alpha.bmp").c_str());
    }
    return true;
}

void CVentanaPremio::PonerFinal(uint32_t campeon, const CPartido* ida, const CPartido* vuelta)
{
    m_nCampeon = campeon;
    m_apPartidos[0] = ida;
    m_apPartidos[1] = vuelta;
    m_apPartidos[2] = nullptr;
    Invalidate();
}

std::string CVentanaPremio::ComoSeDecidio() const
{
    // The match that settled the final: the second leg of a two-legged one once played, else the first.
    const CPartido* vuelta = m_bAncho ? m_apPartidos[1] : nullptr;
    const CPartido* p = vuelta && vuelta->m_bJugado ? vuelta : m_apPartidos[0];
    if (!p || !p->m_bJugado || !m_nCampeon || (p->m_nLocal != m_nCampeon && p->m_nVisitante != m_nCampeon))
        return "";
    if (p->m_bPenaltisJugados) {
        // The winner's shoot-out goals first.
        const bool local = p->m_nLocal == m_nCampeon;
        char texto[64];
        std::snprintf(texto, sizeof texto, tx_pantallascompinfo::TEXT_FINALPENALTIS,
                      local ? p->m_nPenaltisLocal : p->m_nPenaltisVisitante,
                      local ? p->m_nPenaltisVisitante : p->m_nPenaltisLocal);
        return texto;
    }
    if (p->m_bProrrogaJugada)
        return tx_pantallascompinfo::TEXT_FINALPRORROGA;
    return "";
}

void CVentanaPremio::Close()
{
    m_Interior.Close();
    CRORIridow::Close();
}

void CVentanaPremio::PintarFondo(CGFXDrawContext& dc)
{
    const int t = m_bAncho ? kTitulo2 : kTitulo1;
    const int f = m_bAncho ? kFila2 : kFila1;
    // The title bar spans its box, over the rows' width: a bar picture narrower than the rows (made to
    // stand 10 pixels in) stood off their left edge, so it is drawn in two halves, its left half from
    // the box's left edge and its right half up to the rows' right edge.
    const CGFXSurface& barra = m_aImagenes[t];
    const CGFXSurface& mascara = m_aImagenes[kMascaras + t];
    const int ancho = m_aImagenes[f].IsEmpty() ? Width() : m_aImagenes[f].Width();
    if (!barra.IsEmpty() && barra.Width() < ancho && ancho <= 2 * barra.Width()) {
        const int mitad = ancho / 2, alto = barra.Height();
        const struct {
            CRectangulo destino;
            CPunto origen;
        } partes[2] = {{CRectangulo(0, 0, mitad, alto), CPunto(0, 0)},
                       {CRectangulo(mitad, 0, ancho, alto), CPunto(barra.Width() - (ancho - mitad), 0)}};
        for (const auto& p : partes) {
            if (!mascara.IsEmpty())
                dc.DrawMix(barra, mascara, p.destino, p.origen);
            else
                dc.DrawBitmap(barra, p.destino, p.origen);
        }
    } else {
        DibujarConMascara(dc, barra, mascara, 0, 0);
    }
    const int y1 = barra.Height();
    DibujarConMascara(dc, m_aImagenes[f], m_aImagenes[kMascaras + f], 0, y1);
    DibujarConMascara(dc, m_aImagenes[f], m_aImagenes[kMascaras + f], 0, y1 + m_aImagenes[f].Height());
}

void CVentanaPremio::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    PintarFondo(dc);
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (CCompeticion* c = lista ? lista->Buscar(m_nCompeticion) : nullptr) {
        char nombre[501] = "";
        c->GetNombre(nombre, sizeof nombre);
        dc.SetFont("helcb11");
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CRectangulo(10, 3, 10 + AnchoDibujo(), 17), CopiaMayusculasConOrdinales(nombre).c_str(), 0x20);
    }
    const int ancho = Width();
    const int s = ancho - 35 - (m_bAncho ? 30 : 0);
    const CPartido* ida = m_apPartidos[0];
    dc.SetFont("helcb11");
    if (ida && ida->m_bJugado) {
        const uint32_t equipos[2] = {ida->m_nLocal, ida->m_nVisitante};
        const int goles[2] = {ida->m_nGolesLocal, ida->m_nGolesVisitante};
        const std::string como = ComoSeDecidio();
        for (int k = 0; k < 2; ++k) {
            const int y = 20 + 15 * k;
            const CEquipo* e = ClubPorId(equipos[k]);
            const char* corto = e ? e->GetNombreCorto() : "";
            if (*corto) {
                const bool campeon = equipos[k] == m_nCampeon;
                // A level final says beside its winner how it was settled, in a narrower face if need be.
                const std::string nombre = campeon ? CopiaMayusculasConOrdinales(corto) + como : std::string(corto);
                dc.SetFont(campeon ? FuenteQueCabeInfo(nombre.c_str(), s - 1 - 45) : "helcb11");
                dc.SetColorFG(campeon ? kColorCampeon : kColorTexto);
                dc.Text(CRectangulo(45, y, s - 1, y + 15), nombre.c_str(), 0x20);
                dc.SetFont("helcb11");
            }
            char texto[16];
            std::snprintf(texto, sizeof texto, "%ld", static_cast<long>(goles[k]));
            dc.SetColorFG(kColorTexto);
            dc.Text(CRectangulo(s - 3, y, s + 28, y + 15), texto, 0);
        }
    }
    const CPartido* vuelta = m_apPartidos[1];
    if (m_bAncho && vuelta && vuelta->m_bJugado) {
        // The second leg is played with the grounds exchanged: its away goals stand on the first row.
        const int goles[2] = {vuelta->m_nGolesVisitante, vuelta->m_nGolesLocal};
        dc.SetColorFG(kColorTexto);
        for (int k = 0; k < 2; ++k) {
            char texto[16];
            std::snprintf(texto, sizeof texto, "%ld", static_cast<long>(goles[k]));
            dc.Text(CRectangulo(s + 26, 20 + 15 * k, ancho, 35 + 15 * k), texto, 0);
        }
    }
    if (EnlaceVentanasPremio().m_pPintarPremio)
        EnlaceVentanasPremio().m_pPintarPremio(*this, dc);
}

CVentanaListaEquipos::~CVentanaListaEquipos()
{
    m_Equipos.RemoveAll();
    Close();
}

namespace {

// The rows' layout: the clubs from x 27, the managers right-aligned up to 12 pixels short of the
// box's edge, at least 8 pixels between a club and its manager.
constexpr int kClubIzquierda = 27, kHueco = 8, kMargenDerecho = 12;
// The face of the rows' names, the one every box of the screen shows them in.
constexpr const char* kCaraFilas = "helcb11";
// The pixels of a bar's right end (its border) kept whole when the bar is drawn wider or narrower
// than its picture.
constexpr int kPuntaBarra = 8;

// A bar's picture drawn `ancho` wide from (0, y): whole where it is that wide; otherwise its start,
// its middle repeated or cut, and its right end at the box's edge.
void DibujarBarraAncha(CGFXDrawContext& dc, const CGFXSurface& img, const CGFXSurface& mascara, int y, int ancho)
{
    if (img.IsEmpty() || ancho <= 0)
        return;
    const int w = img.Width();
    if (ancho == w) {
        DibujarConMascara(dc, img, &mascara, 0, y);
        return;
    }
    const bool conMascara = !mascara.IsEmpty() && mascara.Width() == w && mascara.Height() == img.Height();
    auto trozo = [&](int x, int desde, int anchoTrozo) {
        const CRectangulo destino(CPunto(x, y), CTamano(anchoTrozo, img.Height()));
        if (conMascara)
            dc.DrawMix(img, mascara, destino, CPunto(desde, 0));
        else
            dc.DrawBitmap(img, destino, CPunto(desde, 0));
    };
    const int punta = std::min(kPuntaBarra, w / 2);
    const int cuerpo = w - punta;          // the picture before its end
    const int hasta = std::max(0, ancho - punta);  // where the end goes
    trozo(0, 0, std::min(cuerpo, hasta));
    // The middle of the picture (past its first end's worth of columns) repeated over the rest.
    const int medio = std::max(1, cuerpo - punta);
    for (int x = cuerpo; x < hasta; x += medio)
        trozo(x, punta, std::min(medio, hasta - x));
    trozo(hasta, cuerpo, std::min(punta, ancho - hasta));
}

}  // namespace

void CVentanaListaEquipos::NombresDeFilas(std::vector<const CEquipo*>& clubes, std::vector<const char*>& nombres) const
{
    clubes.clear();
    nombres.clear();
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    for (int i = 0; i < m_Equipos.GetNum(); ++i) {
        const CEquipo* e = ClubPorId(m_Equipos[i]);
        const char* manager = e ? e->GetNombreManager() : nullptr;
        // Online the server's human managers name the club's manager.
        if (e && CContextoJuego::m_bPartidaOnline && managers)
            for (int k = 0; k < managers->GetNum(); ++k)
                if ((*managers)[k].m_nEquipo == m_Equipos[i]) {
                    manager = (*managers)[k].m_szNombre;
                    break;
                }
        clubes.push_back(e);
        nombres.push_back(manager ? manager : "");
    }
}

int CVentanaListaEquipos::AnchoParaLosNombres() const
{
    std::vector<const CEquipo*> clubes;
    std::vector<const char*> nombres;
    NombresDeFilas(clubes, nombres);
    const CGFXFontInfo* cara = GFXGetFontInfo(kCaraFilas);
    int fila = 0;
    for (size_t i = 0; cara && i < clubes.size(); ++i)
        if (clubes[i])
            fila = std::max(fila, cara->TextWidth(clubes[i]->GetNombreCorto()) + 1 + kHueco +
                                      cara->TextWidth(nombres[i]) + 1);
    return kClubIzquierda + fila + kMargenDerecho;
}

SFilaListaEquipos CVentanaListaEquipos::RepartirFila(const char* club, const char* manager, int ancho)
{
    const CGFXFontInfo& cara = *GFXGetFontInfo(kCaraFilas);
    const int disponible = std::max(0, ancho - kMargenDerecho - kClubIzquierda - kHueco);
    const int anchoClub = cara.TextWidth(club ? club : "") + 1;
    const int anchoManager = cara.TextWidth(manager ? manager : "") + 1;
    SFilaListaEquipos r;
    // Both whole where they fit; else the manager shortened, down to half the row, and only then the
    // club.
    r.anchoClub = anchoClub + anchoManager <= disponible ? anchoClub
                                                         : std::max(std::min(anchoClub, disponible / 2),
                                                                    disponible - anchoManager);
    r.anchoManager = disponible - r.anchoClub;
    r.club = TextoQueCabe(club, cara, r.anchoClub);
    r.manager = TextoQueCabe(manager, cara, r.anchoManager);
    return r;
}

bool CVentanaListaEquipos::Crear(CRORIridow* padre, int x, int y, const char* titulo, bool izquierda,
                                 const std::vector<uint32_t>& equipos, int anchoMaximo)
{
    m_Equipos.RemoveAll();
    for (uint32_t e : equipos)
        m_Equipos.Anadir(static_cast<uint16_t>(e));
    const int n = equipos.empty() ? 1 : static_cast<int>(equipos.size());
    const int alto = 16 * n + 24;
    const int izq = izquierda ? x - 264 : x;
    const int arriba = y - (16 * n + 19) / 2;
    const int ancho = std::max(1, std::min(std::max(kAncho, AnchoParaLosNombres()), anchoMaximo));
    if (IsCreated())
        Close();
    if (!Create(padre, CRectangulo(izq, arriba, izq + ancho, arriba + alto), titulo ? titulo : "", 0, 0,
                CColor::Ninguno()))
        return false;
    if (m_Barra.IsEmpty()) {
        CargarConMascara(m_Barra, m_BarraAlfa, "Graficos\\lineas\\linea11");
        CargarConMascara(m_Fila, m_FilaAlfa, "Graficos\\lineas\\linea12");
    }
    return true;
}

void CVentanaListaEquipos::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    const int ancho = Width();
    // The bars as wide as the box, however wide their pictures.
    DibujarBarraAncha(dc, m_Barra, m_BarraAlfa, 0, ancho);
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    const int altoBarra = m_Barra.IsEmpty() ? 16 : m_Barra.Height();
    dc.Text(CRectangulo(10, 0, ancho, altoBarra), CopiaMayusculasConOrdinales(GetText()).c_str(), 0x20);
    // The rows: each club from x 27 and its manager right-aligned up to 12 pixels short of the edge,
    // both in the rows' face; a row too long for the box shortens the manager's name with dots, then
    // the club's (RepartirFila). The box was made wide enough for every row whole where the screen
    // had the room.
    const int managerDerecha = ancho - kMargenDerecho;
    std::vector<const CEquipo*> clubes;
    std::vector<const char*> nombres;
    NombresDeFilas(clubes, nombres);
    dc.SetFont(kCaraFilas);
    for (int i = 0; i < m_Equipos.GetNum(); ++i) {
        const int v = 17 + 16 * i;
        DibujarBarraAncha(dc, m_Fila, m_FilaAlfa, v, ancho);
        const CEquipo* e = clubes[static_cast<size_t>(i)];
        if (!e)
            continue;
        const SFilaListaEquipos fila = RepartirFila(e->GetNombreCorto(), nombres[static_cast<size_t>(i)], ancho);
        dc.SetColorFG(e->EsHumano() ? CColor(0, 0, 0) : kColorCampeon);
        dc.Text(CRectangulo(kClubIzquierda, v, kClubIzquierda + fila.anchoClub, v + 13), fila.club.c_str(), 0x20);
        dc.SetColorFG(kColorTexto);
        dc.Text(CRectangulo(managerDerecha - fila.anchoManager, v, managerDerecha, v + 13), fila.manager.c_str(),
                0x40);
    }
    if (EnlaceVentanasPremio().m_pPintarListaEquipos)
        EnlaceVentanasPremio().m_pPintarListaEquipos(*this, dc);
}
