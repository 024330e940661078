// The round header of the cup pages: construction, the round shown, the two arrows and its moves.
#include "screens/competitions/cups/cabecerarondas.h"

#include <algorithm>

#include <string>

#include "app/graficosglobales.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/mapamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/pasoscomunes.h"

namespace {

const char* const kCarpetaCabeceraRondas = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";

const GFXW_MSGMAP_ENTRY kMapaCabeceraRondas[] = {
    GFXW_CLICK(CCabeceraRondas::kIdAnterior, CCabeceraRondas::RondaAnterior),
    GFXW_CLICK(CCabeceraRondas::kIdSiguiente, CCabeceraRondas::RondaSiguiente),
    {0, 0, 0, nullptr},
};

std::string RutaCabeceraRondas(const char* nombre)
{
    return std::string(kCarpetaCabeceraRondas) + nombre;
}

}  // namespace

const GFXW_MSGMAP CCabeceraRondas::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaCabeceraRondas};

CCabeceraRondas::~CCabeceraRondas()
{
    // The link to the page is dropped before any window closes, so nothing done while closing can
    // reach the page through it. The header's own window closes last, after its controls.
    m_pPagina = nullptr;
    for (CRORIridow* v : {static_cast<CRORIridow*>(&m_siguiente), static_cast<CRORIridow*>(&m_anterior),
                          static_cast<CRORIridow*>(&m_nombreRonda), static_cast<CRORIridow*>(&m_titulo),
                          static_cast<CRORIridow*>(&m_emblema), static_cast<CRORIridow*>(this)})
        if (v->IsCreated())
            v->Close();
}

bool CCabeceraRondas::Crear(CRORIridow* pantalla, int x, int y, CPaginaRondas* pagina)
{
    // A failure at any step returns at once and leaves the controls already made; the destructor
    // closes those that were created.
    if (!pantalla || !Create(pantalla, CRectangulo(x, y, x + kAncho, y + kAlto), "", 2048, 0))
        return false;
    if (!m_titulo.Create(this, CRectangulo(CPunto(0, 3), CTamano(m_config.anchoTitulo, 13)), *m_config.titulo, 2048, 0,
                         CColor(200, 220, 240)))
        return false;
    // The round's name in the title's light colour: it lies on the same dark bar.
    if (!m_nombreRonda.Create(this, m_config.rcNombre, "", 2048, 0, CColor(200, 220, 240)))
        return false;
    m_titulo.SetFont("helneb11", false);
    m_nombreRonda.SetFont("helcb11", false);
    m_titulo.SetStyle(m_titulo.GetStyle() | 8);
    CRectangulo anterior = m_config.anterior, siguiente = m_config.siguiente;
    // Works on copies, so the shared configuration keeps its original rectangles.
    FlechasFueraDelNombre(m_config.rcNombre, anterior, siguiente);
    if (!m_anterior.Create(this, anterior, "", 2048, kIdAnterior) ||
        !m_siguiente.Create(this, siguiente, "", 2048, kIdSiguiente))
        return false;
    const int prof = GFXGetDepth();
    static const char* const kFlechasCabecera[2] = {"fle_izq", "fle_der"};
    CGFXSurface* flechas[2] = {m_aAnterior, m_aSiguiente};
    for (int f = 0; f < 2; ++f) {
        const std::string base = RutaCabeceraRondas(kFlechasCabecera[f]);
        flechas[f][0].Create((base + "_off.bmp").c_str(), 0, -1, prof);
        flechas[f][1].Create((base + "_on.bmp").c_str(), 0, -1, prof);
        // Slot 2 holds the mask of the on picture and slot 3 that of the off picture, which is why
        // the buttons below pair 0 with 3 and 1 with 2.
        flechas[f][2].CreateAlpha((base + "_on_alpha.bmp").c_str());
        flechas[f][3].CreateAlpha((base + "_off_alpha.bmp").c_str());
    }
    m_barra.Create(RutaCabeceraRondas("barra_arriba.bmp").c_str(), 0, -1, prof);
    m_barraAlfa.CreateAlpha(RutaCabeceraRondas("barra_arriba_alpha.bmp").c_str());
    if (!m_barra.IsEmpty())
        SetImage(&m_barra, SiHay(m_barraAlfa), 0, 0, 50, 0);
    // The emblem of the cup, looked up by its own id. A cup missing from the list shows none, unless the
    // header shows another cup's emblem than the page's: then the page's own cup stands in.
    CCompeticion* copa = nullptr;
    if (CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones)
        if (l->Existe(m_config.idCopa))
            copa = l->Buscar(m_config.idCopa);
    if (!copa && pagina)
        if (CCompeticion* propia = pagina->CopaRondas())
            if (propia->GetId() != m_config.idCopa)
                copa = propia;
    const char* ruta = RutaEmblemaResultados(copa);
    // The emblem is created on the screen and not on the header, so it does not travel with the
    // header's window: Mover has to place it separately.
    if (m_config.conEmblema && !m_emblema.CrearCentrada(pantalla, m_config.emblema.x, m_config.emblema.y, ruta ? ruta : ""))
        return false;
    CGFXButtonControl* botones[2] = {&m_anterior, &m_siguiente};
    for (int f = 0; f < 2; ++f) {
        CGFXSurface* s = flechas[f];
        if (!s[0].IsEmpty())
            botones[f]->SetImage(&s[0], SiHay(s[3]), 0, 0, 50, 0);
        if (!s[1].IsEmpty())
            botones[f]->SetImage(&s[1], SiHay(s[2]), 1, 0, 50, 0);
    }
    // No round is shown yet. The caller must follow with SetRonda, which fills in the name, sets
    // the arrows and has the page build its view.
    m_nRonda = RondaNinguna();
    m_pPagina = pagina;
    if (m_config.subirFlechas) {
        m_siguiente.MoveToTop(true);
        m_anterior.MoveToTop(true);
    }
    return true;
}

// Each arrow is shifted by its overlap with the name and keeps its width. With a name starting at
// 250, a previous arrow at 240 to 262 overlaps by 12 and moves to 228 to 250. Arrows already clear
// of the name are not touched.
void CCabeceraRondas::FlechasFueraDelNombre(const CRectangulo& nombre, CRectangulo& anterior, CRectangulo& siguiente)
{
    if (anterior.right > nombre.left) {
        const int d = anterior.right - nombre.left;
        anterior.left -= d;
        anterior.right -= d;
    }
    if (siguiente.left < nombre.right) {
        const int d = nombre.right - siguiente.left;
        siguiente.left += d;
        siguiente.right += d;
    }
}

bool CCabeceraRondas::ImagenesCargadas() const
{
    // The masks count as well as the pictures, so one file that failed to load gives false. The
    // emblem is not part of the answer.
    bool todas = !m_barra.IsEmpty() && !m_barraAlfa.IsEmpty();
    for (int i = 0; i < 4; ++i)
        todas = todas && !m_aAnterior[i].IsEmpty() && !m_aSiguiente[i].IsEmpty();
    return todas;
}

void CCabeceraRondas::ModoApertura()
{
    if (CGFXMainWindow* w = CGFXMainWindow::pMainWnd)
        w->SetOpenMode(4);
}

void CCabeceraRondas::ActivarFlecha(CGFXButtonControl& flecha, bool activa)
{
    // Enable is called only on a real change, and a button not yet created is passed over.
    if (flecha.IsCreated() && flecha.IsEnabled() != activa)
        flecha.Enable(activa, true);
}

void CCabeceraRondas::SetRonda(int r)
{
    // Both arrows are turned on first and the limits below only turn them off, so no state is left
    // over from the round shown before.
    ActivarFlecha(m_anterior, true);
    ActivarFlecha(m_siguiente, true);
    const int fase = m_pPagina ? m_pPagina->GetFaseCopa() : -1;
    // Tested before the range, so a finished cup opens on its last round even if the finished
    // stage's number lies beyond it.
    if (r == m_config.faseTerminada)
        r = m_config.ultimaRonda;
    m_nRonda = r;
    // A round out of range shows the error text and the page is not asked to show it. The number
    // is still stored, and both arrow handlers ignore it because they test the range themselves.
    if (r < 0 || r > m_config.ultimaRonda) {
        m_nombreRonda.SetText(kTextoError);
        return;
    }
    // A long name takes a smaller face rather than run out of its box under the previous arrow.
    m_nombreRonda.SetFont("helcb11", false);
    m_nombreRonda.SetText(m_config.nombreRonda ? m_config.nombreRonda(r) : "");
    AjustarFuenteNombre(m_nombreRonda);
    if (m_pPagina)
        m_pPagina->MostrarRonda(r);
    // The previous arrow goes off at the configured lower limit or at the first round the page
    // really has, whichever comes first going back.
    if (r < m_config.primeraConAnterior || (m_pPagina && r <= m_pPagina->PrimeraRondaCopa()))
        ActivarFlecha(m_anterior, false);
    // The next arrow stops at the stage the cup has reached: at stage 2, round 1 still leads on
    // but round 2 does not. Without a page the stage is -1 and only the last round limits it.
    if ((fase >= 0 && fase <= r) || r == m_config.ultimaRonda)
        ActivarFlecha(m_siguiente, false);
}

void CCabeceraRondas::RondaAnterior(CRORIridow*)
{
    if (m_nRonda >= 0 && m_nRonda < m_config.primeraConAnterior)
        ActivarFlecha(m_anterior, false);
    else if (m_nRonda >= m_config.primeraConAnterior && m_nRonda <= m_config.ultimaRonda)
        SetRonda(m_nRonda - 1);
    ModoApertura();
}

void CCabeceraRondas::RondaSiguiente(CRORIridow*)
{
    // Only the last round is tested here; the stage reached is enforced by SetRonda turning the
    // arrow off.
    if (m_nRonda >= 0 && m_nRonda < m_config.ultimaRonda)
        SetRonda(m_nRonda + 1);
    else if (m_nRonda == m_config.ultimaRonda)
        ActivarFlecha(m_siguiente, false);
    ModoApertura();
}

void CCabeceraRondas::Mover(int x, int y)
{
    if (IsCreated())
        Move(CRectangulo(CPunto(x, y), CTamano(kAncho, kAlto)));
    if (m_emblema.IsCreated() && m_config.moverEmblema) {
        const CRectangulo& rc = m_emblema.GetRect();
        // The emblem keeps its size and stands 10 left of and 14 above the header: a header moved
        // to (100, 50) puts it at (90, 36).
        m_emblema.Move(CRectangulo(CPunto(x - 10, y - 14), CTamano(rc.Width(), rc.Height())));
        if (m_config.emblemaDelante)
            m_emblema.MoveToTop(true);
    }
    // Must follow the moves, since it compares the absolute positions of emblem and header.
    ApartarTituloDelEmblema();
}

void CCabeceraRondas::ApartarTituloDelEmblema()
{
    if (!IsCreated() || !m_titulo.IsCreated())
        return;
    // Taken from the configuration and not from the title's present rectangle, so repeated calls
    // do not add one shift to another.
    const CRectangulo propio(CPunto(0, 3), CTamano(m_config.anchoTitulo, 13));
    const CGFXFontInfo* fuente = GFXGetFontInfo("helneb11");
    const char* texto = *m_config.titulo ? *m_config.titulo : "";
    int libre = 0;
    if (m_emblema.IsCreated() && m_emblema.IsVisible() && !m_emblema.GetImagen().IsEmpty()) {
        // The emblem's picture stands at its window's top-left corner (the window is larger).
        const CRectangulo cabecera = GetAbsRect();
        const CPunto esquina = m_emblema.GetAbsRect().TopLeft();
        const CRectangulo emblema(esquina, m_emblema.GetImagen().Size());
        // Only an emblem that shares some height with the header and reaches past its left edge
        // counts. The space it takes is its right edge in header coordinates plus a gap of 2: an
        // emblem ending at 90 over a header starting at 60 gives 32. The cap keeps at least 20 for
        // the title.
        if (emblema.top < cabecera.bottom && emblema.bottom > cabecera.top && emblema.right > cabecera.left)
            libre = std::min(emblema.right - cabecera.left + 2, propio.right - 20);
    }
    // The title centred in its place where the emblem leaves it clear; a long one (the English league
    // cup's) ran under the emblem: it stands right of it, in a narrower face where it needs one.
    const int ancho = fuente ? fuente->TextWidth(texto) : 0;
    // Compares where the centred text would begin with the space taken. In a title 200 wide with
    // 32 taken, a text of 120 begins at 40 and stays; one of 160 would begin at 20, so it is moved
    // to the strip from 32 to 200.
    if (libre <= 0 || (propio.Width() - ancho) / 2 >= libre) {
        m_titulo.Move(propio);
        m_titulo.SetFont("helneb11", false);
        // The full text is set again because an earlier call may have left a shortened one.
        m_titulo.SetText(texto);
        return;
    }
    const CRectangulo apartado(libre, propio.top, propio.right, propio.bottom);
    m_titulo.Move(apartado);
    const char* cara = GFXFuenteQueCabe({"helneb11", "helncb10", "helncr10", "futcon8"}, texto, apartado.Width());
    m_titulo.SetFont(cara, false);
    const CGFXFontInfo* info = GFXGetFontInfo(cara);
    // The chosen face can still be too wide for the strip; the text itself is then shortened to
    // fit.
    m_titulo.SetText(info && info->TextWidth(texto) > apartado.Width() ? TextoQueCabe(texto, *info, apartado.Width()).c_str()
                                                                       : texto);
}
