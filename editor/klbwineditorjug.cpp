// The player appearance editor: the squad of one team stepped through, four looks per player
// stepped in cycles, the preview turning around the player.
#include "editor/klbwineditorjug.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "core/equipo.h"
#include "core/jugador.h"
#include "editor/vistajugador3d.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/sistema.h"
#include "texts/tx_KLBWinEditorJug.h"

namespace {

// One row covers ids 505 to 512, so the eight look arrows share a handler that tells them apart by
// id. The table is passed on without a count, and the null row closes it.
const GFXW_MSGMAP_ENTRY kMapaEditorJug[] = {
    {GFX_EV_CLICK, 900, 900, GFXW_HANDLER(KLBWinEditorJug::OnVolver)},
    {GFX_EV_CLICK, 503, 503, GFXW_HANDLER(KLBWinEditorJug::OnSiguiente)},
    {GFX_EV_CLICK, 504, 504, GFXW_HANDLER(KLBWinEditorJug::OnAnterior)},
    {GFX_EV_CLICK, 505, 512, GFXW_HANDLER(KLBWinEditorJug::OnCambiarAspecto)},
    {0, 0, 0, nullptr},
};

const char* const kFlechasJug = "Graficos\\botones\\Flechas\\";

}  // namespace

const GFXW_MSGMAP KLBWinEditorJug::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaEditorJug};
constexpr uint8_t KLBWinEditorJug::kMaximos[kNumValores];

KLBWinEditorJug* CrearEditorJug()
{
    // The non-throwing form gives null when memory runs out, so the failure is reported through
    // SinMemoria and not as std::bad_alloc.
    auto* p = new (std::nothrow) KLBWinEditorJug();
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

KLBWinEditorJug::KLBWinEditorJug() = default;

KLBWinEditorJug::~KLBWinEditorJug()
{
    // The preview goes first, then the child controls, and the dialog's own window last, all while
    // the members still exist.
    DestruirVistaOrbita();
    m_Escudo.Close();
    m_NombreClub.Close();
    m_NombreJugador.Close();
    m_Caption.Close();
    for (int i = 0; i < kNumValores; ++i) {
        m_aEtiquetas[i].Close();
        m_aTitulos[i].Close();
        m_aSubir[i].Close();
        m_aBajar[i].Close();
    }
    m_FlechaAnterior.Close();
    m_FlechaSiguiente.Close();
    Close();
}

void KLBWinEditorJug::CrearFlecha(CBotonImagen& b, int x, int y, uint32_t id, bool derecha)
{
    // Pictures: on, off, on's mask, off's mask.
    CGFXSurface* p = &m_aFlechas[derecha ? 0 : 4];
    // The "on" picture sets the button's size; if it did not load, the arrow is still created as a
    // 24 by 24 area that can be clicked. All ten arrows take their pictures from the same eight
    // surfaces, so these must be loaded before the first call.
    const int ancho = p[0].IsEmpty() ? 24 : p[0].Width();
    const int alto = p[0].IsEmpty() ? 24 : p[0].Height();
    if (!b.Crear(this, CRectangulo(x, y, x + ancho, y + alto), "", 0x800, id))
        return;
    if (!p[1].IsEmpty())
        b.SetImage(&p[1], p[3].IsEmpty() ? nullptr : &p[3], 0);
    // The "on" picture is the highlighted state's (2), as on the team editor's buttons.
    if (!p[0].IsEmpty())
        b.SetImage(&p[0], p[2].IsEmpty() ? nullptr : &p[2], 2);
}

int KLBWinEditorJug::Init(CRORIridow* padre, CEquipo* equipo, CJugador* jugador)
{
    const int creado = CrearDialogo(padre, kIdPantalla, nullptr);
    if (!creado)
        return creado;
    // Reached only when the base dialog was created; with 0 the members keep their defaults and no
    // control is built.
    m_pEquipo = equipo;
    m_pJugador = jugador;
    m_bPortero = jugador && jugador->m_nDemarcacion == 0;
    m_nIdEquipo = equipo ? equipo->m_nId : 0;
    IniciarOrbita();
    Titulo().PonerTexto(tx_KLBWinEditorJug::TX_EDITOR_JUG);
    CrearVistaOrbita(kXVista, kYVista, kAnchoVista, kAltoVista, 2.6f, 170.0f, 80.0f);

    // The look each squad position starts with; the given player's position becomes current.
    const int n = equipo ? equipo->GetNumJugadores() : 0;
    // Four bytes per squad position. A position without a player keeps its zeros, so position i
    // still starts at byte i * 4: position 3 owns bytes 12 to 15.
    m_aIniciales.assign(static_cast<std::size_t>(n > 0 ? n : 0) * 4, 0);
    for (int i = 0; i < n; ++i) {
        const CJugador* j = equipo->GetJugador(i);
        if (!j)
            continue;
        // Matched by id, not by pointer. Without a match m_nPosicion stays 0, and
        // ActualizarJugador below makes the player at position 0 current.
        if (jugador && j->m_nId == jugador->m_nId)
            m_nPosicion = i;
        // Hair type, hair colour, facial hair, skin: this order differs from the enum Valor, where
        // facial hair comes second, so these bytes must not be indexed with a Valor.
        // CambiarAspecto compares in this same order.
        uint8_t* a = &m_aIniciales[static_cast<std::size_t>(i) * 4];
        a[0] = j->m_nTipoPelo;
        a[1] = j->m_nColorPelo;
        a[2] = j->m_nTipoBarba;
        a[3] = j->m_nPiel;
    }
    // Needs the position found by the loop and the preview created above. The entries and the
    // second-kit flag are handed over after Init, so the name label is not made here but by the
    // first PonerNombre, and a flag set later shows at the next ActualizarJugador.
    ActualizarJugador();

    m_Escudo.Create(this, CRectangulo(573, 140, 573 + 48, 140 + 64), "", 0x800, 0);
    if (CGFXSurface* escudo = equipo ? equipo->GetEscudoMini() : nullptr; escudo && !escudo->IsEmpty())
        m_Escudo.SetImage(escudo, 0);
    // The black captions where black reads on the background, else white.
    const CRectangulo rcClub(363, 164, 363 + 197, 164 + 24);
    m_NombreClub.Create(this, rcClub, equipo ? equipo->GetNombre() : "", 0x800, 0,
                        GFXColorLegibleEn(Fondo(), rcClub, CColor(0, 0, 0)));
    m_NombreClub.SetFont("helneb11", false);
    m_Caption.Create(this, CRectangulo(361, 200, 361 + 205, 200 + 19), tx_KLBWinEditorJug::TX_SELECCIONAJ, 0x800, 0,
                     CColor(255, 255, 255));
    m_Caption.SetFont("helneb11", false);
    static const int kYEtiquetas[kNumValores] = {307, 357, 407, 457};
    for (int i = 0; i < kNumValores; ++i) {
        const CRectangulo rc(429, kYEtiquetas[i], 429 + 94, kYEtiquetas[i] + 11);
        m_aEtiquetas[i].Create(this, rc, "", 0x800, 0, GFXColorLegibleEn(Fondo(), rc, CColor(0, 0, 0)));
        m_aEtiquetas[i].SetFont("helneb9", false);
    }
    MostrarValores();
    // Each row is named over its arrows: hair, facial hair, hair colour, skin.
    static const int kYTitulos[kNumValores] = {285, 335, 385, 435};
    for (int i = 0; i < kNumValores; ++i) {
        const CRectangulo rc(377, kYTitulos[i], 377 + 196, kYTitulos[i] + 12);
        m_aTitulos[i].Create(this, rc, tx_KLBWinEditorJug::TX_TITULOS_ASPECTO[i], 0x800, 0,
                             GFXColorLegibleEn(Fondo(), rc, CColor(152, 212, 237)));
        m_aTitulos[i].SetFont("helneb9", false);
    }
    static const char* const kNombres[8] = {"fle_der_on.bmp",       "fle_der_off.bmp",       "fle_der_on_alpha.bmp",
                                            "fle_der_off_alpha.bmp", "fle_izq_on.bmp",        "fle_izq_off.bmp",
                                            "fle_izq_on_alpha.bmp",  "fle_izq_off_alpha.bmp"};
    for (int i = 0; i < 8; ++i) {
        const std::string ruta = std::string(kFlechasJug) + kNombres[i];
        // In each group of four the last two files are masks: i = 6 gives 6 % 4 = 2, the mask of
        // the left "on" picture.
        if (i % 4 >= 2)
            m_aFlechas[i].CreateAlpha(ruta.c_str());
        else
            m_aFlechas[i].Create(ruta.c_str(), 0, -1, GFXGetDepth());
    }
    CrearFlecha(m_FlechaAnterior, 377, 224, kIdAnterior, false);
    CrearFlecha(m_FlechaSiguiente, 548, 224, kIdSiguiente, true);
    static const int kYFilas[kNumValores] = {299, 349, 399, 449};
    for (int i = 0; i < kNumValores; ++i) {
        // The offset i is at once the row, the Valor and the distance from the base id, so id 510
        // (509 + 1) steps facial hair down. OnCambiarAspecto relies on this.
        CrearFlecha(m_aBajar[i], 377, kYFilas[i], kIdBajar + static_cast<uint32_t>(i), false);
        CrearFlecha(m_aSubir[i], 549, kYFilas[i], kIdSubir + static_cast<uint32_t>(i), true);
    }
    return creado;
}

CBotonImagen& KLBWinEditorJug::Flecha(uint32_t id)
{
    if (id == kIdAnterior)
        return m_FlechaAnterior;
    if (id >= kIdSubir && id < kIdSubir + kNumValores)
        return m_aSubir[id - kIdSubir];
    if (id >= kIdBajar && id < kIdBajar + kNumValores)
        return m_aBajar[id - kIdBajar];
    // A reference has to be returned, so any id that is not matched above gives the "next" arrow,
    // not only 503.
    return m_FlechaSiguiente;
}

bool KLBWinEditorJug::PonerPosicion(int posicion)
{
    if (!m_pEquipo || posicion < 0 || posicion >= m_pEquipo->GetNumJugadores() || !m_pEquipo->GetJugador(posicion))
        return false;
    // Asking for the position already shown succeeds without rebuilding the preview. After a real
    // change the name label is left as it was; PonerNombre updates it.
    if (posicion != m_nPosicion) {
        m_nPosicion = posicion;
        ActualizarJugador();
        MostrarValores();
    }
    return true;
}

CEntradaEditorJugador* KLBWinEditorJug::Entrada()
{
    // Entries run parallel to the squad positions and belong to the caller. Null means that none
    // were handed over or that the list is shorter than the position needs, so callers must test
    // the result.
    if (!m_pEntradas || m_nPosicion < 0 || static_cast<std::size_t>(m_nPosicion) >= m_pEntradas->size())
        return nullptr;
    return &(*m_pEntradas)[static_cast<std::size_t>(m_nPosicion)];
}

void KLBWinEditorJug::ActualizarJugador()
{
    // A position outside the squad shows nobody new.
    CJugador* j = m_pEquipo && m_nPosicion >= 0 && m_nPosicion < m_pEquipo->GetNumJugadores()
                      ? m_pEquipo->GetJugador(m_nPosicion)
                      : nullptr;
    if (!j)
        return;
    m_pJugador = j;
    m_bPortero = j->m_nDemarcacion == 0;
    // Both the orbit timer and the preview's own timer are stopped while model, kit, scale and
    // look are replaced, and started again once all of them belong to the new player. Without a
    // preview the orbit timer stays stopped.
    KillTimer(kTimerOrbita);
    if (!m_pVista3D)
        return;
    CVistaJugador3D& v = *m_pVista3D;
    v.PararTimer();
    // Hair types count from 1 and the model index from 0: type 7 gives 6, and an unset type 0
    // gives 0 instead of -1.
    v.CambiarModelo(m_bPortero, j->m_nTipoPelo > 0 ? j->m_nTipoPelo - 1 : 0);
    v.PonerEquipacion(static_cast<int>(m_nIdEquipo), m_bSegunda, m_bPortero, true);
    v.PonerEscala(static_cast<float>(j->m_nAltura), static_cast<float>(j->m_nPeso));
    v.PonerAspecto(static_cast<int>(j->m_nId), j->m_nPiel, j->m_nTipoPelo, j->m_nColorPelo, j->m_nTipoBarba, m_bPortero);
    v.ArrancarTimer();
    if (!v.IsEnabled())
        v.Enable(true, true);
    v.Invalidate();
    SetTimer(kTimerOrbita, kPeriodoOrbita_ms);
}

void KLBWinEditorJug::PonerNombre()
{
    const CEntradaEditorJugador* e = Entrada();
    char texto[300];
    if (e && e->m_bModificado)
        std::snprintf(texto, sizeof texto, "%s", e->m_szNombre);
    else
        std::snprintf(texto, sizeof texto, "%s", m_pJugador ? m_pJugador->GetNombre() : "");
    // The label is created on the first call and only gets new text afterwards.
    if (!m_NombreJugador.IsCreated()) {
        const CRectangulo rc(406, 229, 406 + 143, 229 + 19);
        m_NombreJugador.Create(this, rc, texto, 0x800, 0, GFXColorLegibleEn(Fondo(), rc, CColor(0, 0, 0)));
        m_NombreJugador.SetFont("helneb9", false);
    } else {
        m_NombreJugador.SetText(texto);
    }
}

uint8_t KLBWinEditorJug::Ciclar(uint8_t valor, uint8_t maximo, int paso)
{
    // Computed as int, so 0 - 1 is -1 and not 255. With a maximum of 7, 7 + 1 gives 1 and 1 - 1
    // gives 7; a stored 0 becomes 1 going up and 7 going down.
    const int nuevo = static_cast<int>(valor) + paso;
    if (nuevo > maximo)
        return 1;
    if (nuevo < 1)
        return maximo;
    return static_cast<uint8_t>(nuevo);
}

// Returns a reference into the player's record, so an assignment through it changes the player at
// once. Any value outside the other three cases means hair type.
uint8_t& KLBWinEditorJug::CampoValor(CJugador& j, int valor)
{
    switch (valor) {
    case kBarba: return j.m_nTipoBarba;
    case kColorPelo: return j.m_nColorPelo;
    case kPiel: return j.m_nPiel;
    default: return j.m_nTipoPelo;
    }
}

const char* KLBWinEditorJug::TextoValor(int valor, uint8_t v)
{
    // Values count from 1 and the text tables from 0, so v = 1 reads element 0. An unset 0 or a
    // value above the maximum gives an empty text and never reaches the tables.
    if (valor < 0 || valor >= kNumValores || v < 1 || v > kMaximos[valor])
        return "";
    const int i = v - 1;
    switch (valor) {
    case kBarba: return tx_KLBWinEditorJug::TX_TIPOSBARBA[i];
    case kColorPelo: return tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA[i];
    case kPiel: return tx_KLBWinEditorJug::TX_TIPOSPIEL[i];
    default: return tx_KLBWinEditorJug::TX_TIPOSPELO[i];
    }
}

void KLBWinEditorJug::MostrarValores()
{
    for (int i = 0; i < kNumValores; ++i)
        m_aEtiquetas[i].SetText(m_pJugador ? TextoValor(i, CampoValor(*m_pJugador, i)) : "");
}

bool KLBWinEditorJug::CambiarAspecto(int valor, int paso)
{
    if (!m_pJugador || valor < 0 || valor >= kNumValores)
        return false;
    // A reference: the next assignment writes the player's record directly, before any entry is
    // marked.
    uint8_t& campo = CampoValor(*m_pJugador, valor);
    campo = Ciclar(campo, kMaximos[valor], paso);
    m_aEtiquetas[valor].SetText(TextoValor(valor, campo));
    const std::size_t base = static_cast<std::size_t>(m_nPosicion) * 4;
    if (base + 4 <= m_aIniciales.size()) {
        const uint8_t* a = &m_aIniciales[base];
        // All four looks are compared, not just the one stepped. Returning to the starting look
        // does not clear a mark set earlier.
        const bool distinto = m_pJugador->m_nTipoPelo != a[0] || m_pJugador->m_nColorPelo != a[1] ||
                              m_pJugador->m_nTipoBarba != a[2] || m_pJugador->m_nPiel != a[3];
        CEntradaEditorJugador* e = Entrada();
        if (distinto && e) {
            // A name typed in the team editor stays: the entry takes the player's name only when it
            // holds none yet.
            if (!e->m_bModificado || e->m_szNombre[0] == '\0')
                std::snprintf(e->m_szNombre, sizeof e->m_szNombre, "%s", m_pJugador->GetNombre());
            // Set after the name check, which has to see the old mark. From here on PonerNombre
            // shows the entry's name, so that name must already be filled in.
            e->m_bModificado = 1;
        }
    }
    ActualizarJugador();
    PonerNombre();
    return true;
}

void KLBWinEditorJug::Siguiente()
{
    const int n = m_pEquipo ? m_pEquipo->GetNumJugadores() : 0;
    if (n <= 0)
        return;
    // Wraps at the end: with 20 players 19 goes to 0, and a position outside the squad also
    // restarts at 0.
    m_nPosicion = m_nPosicion >= n - 1 || m_nPosicion < 0 ? 0 : m_nPosicion + 1;
    ActualizarJugador();
    PonerNombre();
    // Comes after ActualizarJugador, so it acts on the player just reached and not on the one
    // being left.
    if (m_pJugador)
        m_pJugador->GrabarEditor(true);
    MostrarValores();
}

void KLBWinEditorJug::Anterior()
{
    const int n = m_pEquipo ? m_pEquipo->GetNumJugadores() : 0;
    if (n <= 0)
        return;
    // The mirror of Siguiente: with 20 players 0 goes to 19, and so does a position past the end.
    m_nPosicion = m_nPosicion <= 0 || m_nPosicion >= n ? n - 1 : m_nPosicion - 1;
    ActualizarJugador();
    PonerNombre();
    if (m_pJugador)
        m_pJugador->GrabarEditor(true);
    MostrarValores();
}

void KLBWinEditorJug::OnVolver(CRORIridow*)
{
    EndModal(static_cast<int>(kIdVolver));
}

void KLBWinEditorJug::OnSiguiente(CRORIridow*)
{
    Siguiente();
}

void KLBWinEditorJug::OnAnterior(CRORIridow*)
{
    Anterior();
}

void KLBWinEditorJug::OnCambiarAspecto(CRORIridow* control)
{
    if (!control)
        return;
    const uint32_t id = control->GetId();
    // The id gives both value and direction: 507 is 505 + 2, hair colour up, and 511 is 509 + 2,
    // hair colour down.
    if (id >= kIdSubir && id < kIdSubir + kNumValores)
        CambiarAspecto(static_cast<int>(id - kIdSubir), 1);
    else if (id >= kIdBajar && id < kIdBajar + kNumValores)
        CambiarAspecto(static_cast<int>(id - kIdBajar), -1);
}
