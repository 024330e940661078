// The configuration page: cameras, graphics-quality rows, replays, the friendly match's weather and
// time of day, and the exit that hands the working copy back.
#include "app/opcionesconfig.h"

#include <string>

#include "app/conjuntobotones.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_ventanaopciones.h"
#include "platform/win/cadenas.h"

namespace {

// Click, scroll and drag messages reach their handlers through this table, which ends with the
// entry of zeros. The four exit entries share OnSalir, which reads the control's id to tell them
// apart. Camera boxes share id 1 and are told apart by their data; resolution rows share id 25 and
// are told apart by address. Ids 41 to 44 appear twice, as sound-device choices when clicked and
// as volume knobs when dragged, so the kind of message decides.
const GFXW_MSGMAP_ENTRY kMapaConfig[] = {
    GFXW_CLICK(915, KLBWinOpcionesConfig::OnSalir),
    GFXW_CLICKS(51, 52, KLBWinOpcionesConfig::OnSalir),
    GFXW_CLICK(900, KLBWinOpcionesConfig::OnSalir),
    GFXW_CLICK(902, KLBWinOpcionesConfig::OnSalir),
    GFXW_CLICK(1, KLBWinOpcionesConfig::OnCamara),
    GFXW_CLICK(29, KLBWinOpcionesConfig::OnCalidadEstadio),
    GFXW_CLICK(3552, KLBWinOpcionesConfig::OnTipoEstadio),
    GFXW_CLICK(30, KLBWinOpcionesConfig::OnSombras),
    GFXW_CLICK(31, KLBWinOpcionesConfig::OnCesped),
    GFXW_CLICK(353, KLBWinOpcionesConfig::OnInterpolaciones),
    GFXW_CLICK(354, KLBWinOpcionesConfig::OnArbitros),
    GFXW_CLICK(358, KLBWinOpcionesConfig::OnNiebla),
    GFXW_CLICK(357, KLBWinOpcionesConfig::OnIluminacion),
    GFXW_CLICK(356, KLBWinOpcionesConfig::OnFiltro),
    GFXW_CLICK(8705, KLBWinOpcionesConfig::OnAntialias),
    GFXW_CLICK(8704, KLBWinOpcionesConfig::OnRefrescoVertical),
    GFXW_CLICK(8703, KLBWinOpcionesConfig::OnRepeticiones),
    GFXW_CLICK(8701, KLBWinOpcionesConfig::OnClima),
    GFXW_CLICK(8702, KLBWinOpcionesConfig::OnPartidoDe),
    GFXW_CLICKS(6, 11, KLBWinOpcionesConfig::OnMotor),
    GFXW_CLICK(360, KLBWinOpcionesConfig::OnDirect3D),
    GFXW_CLICK(25, KLBWinOpcionesConfig::OnResolucion),
    GFXW_SCROLL(33, KLBWinOpcionesConfig::OnScrollResolucion),
    GFXW_CLICKS(40, 45, KLBWinOpcionesConfig::OnDispositivoSonido),
    GFXW_CLICK(352, KLBWinOpcionesConfig::OnInterruptorSonido),
    GFXW_CLICKS(20, 22, KLBWinOpcionesConfig::OnInterruptorSonido),
    GFXW_CLICK(250, KLBWinOpcionesConfig::OnHardwareSonido),
    GFXW_CLICK(251, KLBWinOpcionesConfig::OnEAX),
    GFXW_CLICK(351, KLBWinOpcionesConfig::OnCalidadSonido3D),
    GFXW_ARRASTRE(41, KLBWinOpcionesConfig::OnMandoGlobal),
    GFXW_ARRASTRE(42, KLBWinOpcionesConfig::OnMandoFX),
    GFXW_ARRASTRE(43, KLBWinOpcionesConfig::OnMandoAmbiente),
    GFXW_ARRASTRE(44, KLBWinOpcionesConfig::OnMandoComentarios),
    GFXW_ARRASTRE(355, KLBWinOpcionesConfig::OnMandoGamma),
    {0, 0, 0, nullptr},
};

// The camera rows: y, label, suffix number (0 none), camera number, arrow
// rectangle and picture (-1 none: 0 left, 1 right, 2 down, 3 up).
struct CCamaraConfig {
    int y;
    int texto;  // 0 lateral, 1 fixed, 2 free, 3 action, 4 aerial vertical, 5 aerial horizontal, 6 third person
    int numero;
    // The number kept in the options record, not the row's position: the top row, lateral 1, is
    // camera 8.
    int camara;
    // Left empty where the picture is -1, since OnCamara draws no arrow for those rows.
    CRectangulo flecha;
    int imagen;
};
// Rows stand in screen order, 17 pixels apart from 104 down to 342. Cameras 0 to 9 have an arrow
// and cameras 10 to 14 have none, which is why m_aFlechas holds ten slots indexed by camera
// number.
const CCamaraConfig kCamarasConfig[KLBWinOpcionesConfig::kNumCamaras] = {
    {104, 0, 1, 8, {520, 395, 529, 410}, 3}, {121, 0, 2, 9, {520, 426, 529, 441}, 2},
    {138, 1, 1, 6, {568, 414, 583, 423}, 1}, {155, 1, 2, 7, {565, 448, 580, 457}, 1},
    {172, 1, 3, 0, {520, 373, 529, 388}, 3}, {189, 1, 4, 1, {520, 448, 529, 463}, 2},
    {206, 1, 5, 2, {468, 381, 483, 390}, 0}, {223, 1, 6, 3, {465, 414, 480, 423}, 0},
    {240, 1, 7, 4, {468, 448, 483, 457}, 0}, {257, 1, 8, 5, {565, 381, 580, 390}, 1},
    {274, 2, 0, 10, {}, -1}, {291, 3, 0, 11, {}, -1}, {308, 4, 0, 13, {}, -1}, {325, 5, 0, 14, {}, -1},
    {342, 6, 0, 12, {}, -1},
};

// Ids of the value buttons, in the page's array order.
const uint32_t kIdsValorConfig[10] = {29, 3552, 353, 30, 31, 356, 358, 357, 8701, 8702};

// Turns a row's label code into its text; code 6 and any value outside the table give the
// third-person text.
const char* TextoCamaraConfig(int texto)
{
    switch (texto) {
    case 0: return tx_ventanaopciones::TX_CAMARA_LATERAL;
    case 1: return tx_ventanaopciones::TX_CAMARA_FIJA;
    case 2: return tx_ventanaopciones::TX_CAMARA_LIBRE;
    case 3: return tx_ventanaopciones::TX_CAMARA_ACCION;
    case 4: return tx_ventanaopciones::TX_AEREA_VERTICAL;
    case 5: return tx_ventanaopciones::TX_AEREA_HORIZONTAL;
    default: return tx_ventanaopciones::TX_TERCERA_PERSONA;
    }
}

const char* OnOffConfig(int v)
{
    return v ? tx_MIXED::TX_ON : tx_MIXED::TX_OFF;
}

// Any nonzero value becomes 0 and 0 becomes 1, so a flag toggled here ends as exactly 0 or 1.
void ConmutarConfig(uint8_t& v)
{
    v = v == 0 ? 1 : 0;
}

}  // namespace

// ---- CBotonCruz / CBotonValor --------------------------------------------------------------------

int CBotonConMarca::CrearConMarca(const char* picture, const char* alfa, CRORIridow* padre, const CRectangulo& rc,
                                  uint32_t estilo, uint32_t id, CColor color)
{
    // Both surfaces load before Create, because the picture's size decides the final rectangle.
    m_Cruz.Create(picture, 0, -1, GFXGetDepth());
    m_Alfa.CreateAlpha(alfa);
    // The rectangle grows to the right and upwards, keeping its left and bottom edges. With a
    // picture of 12 by 11, the camera box {579, 104, 588, 113} becomes {579, 102, 591, 113}.
    CRectangulo r = rc;
    if (r.Width() < m_Cruz.Width())
        r.right = r.left + m_Cruz.Width();
    if (r.Height() < m_Cruz.Height())
        r.top = r.bottom - m_Cruz.Height();
    return Create(padre, r, "", estilo | 0x200800, id, color);
}

// A missing mask is tolerated: the picture is then drawn whole. Only a missing picture makes this
// return false, and then nothing has been drawn.
bool CBotonConMarca::PintaMarca(CGFXDrawContext& dc, int x, int y, int nivel)
{
    if (m_Cruz.IsEmpty())
        return false;
    if (m_Alfa.IsEmpty())
        dc.DrawBitmapEx(m_Cruz, x, y, 0, 0, 0, nivel);
    else
        dc.DrawMix(m_Cruz, m_Alfa, x, y, nivel);
    return true;
}

int CBotonCruz::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t estilo, uint32_t id, CColor color)
{
    return CrearConMarca("Graficos\\botones\\otros\\cruz.bmp", "Graficos\\botones\\otros\\cruz_alpha.bmp", padre, rc,
                         estilo, id, color);
}

// Draws nothing while unchecked, so the page behind stays visible; while checked, the mark is
// centred in the control.
void CBotonCruz::PaintWindow(CGFXDrawContext& dc)
{
    if (!GetCheck())
        return;
    // A disabled box draws its mark at half the level of an enabled one, so its state can still be
    // read.
    const int nivel = IsEnabled() ? 256 : 128;
    // Without the picture a plain mark shows the state.
    if (!PintaMarca(dc, (Width() - m_Cruz.Width()) / 2, (Height() - m_Cruz.Height()) / 2, nivel))
        dc.FillRect(CRectangulo(2, 2, Width() - 2, Height() - 2), GetColorFG().EsNinguno() ? CColor(255, 255, 255) : GetColorFG(),
                    nivel);
}

int CBotonValor::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                       CColor color)
{
    return Create(padre, rc, texto, estilo | 0x800, id, color);
}

void CBotonValor::PaintWindow(CGFXDrawContext& dc)
{
    CGFXButtonControl::PaintWindow(dc);
}

// ---- KLBWinOpcionesConfig ---------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinOpcionesConfig::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaConfig};

KLBWinOpcionesConfig::KLBWinOpcionesConfig() = default;

// The body of a destructor runs before the members are destroyed, so the page closes while its
// child controls still exist.
KLBWinOpcionesConfig::~KLBWinOpcionesConfig()
{
    Close();
}

// Reads the game's shared options, not the page's working copy. Without shared options the answer
// is false, and the weather and time-of-day controls are not built.
bool KLBWinOpcionesConfig::Amistoso() const
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_AMISTOSO);
}

// Finds a button by its position in kIdsValorConfig, so that table and m_aValores must keep the
// same order. An id missing from the table yields the first button, the one for 29; a new row
// therefore needs its id there first. Buttons 8701 and 8702 are created only for a friendly match.
CBotonValor& KLBWinOpcionesConfig::Valor(uint32_t id)
{
    for (int i = 0; i < 10; ++i)
        if (kIdsValorConfig[i] == id)
            return m_aValores[i];
    return m_aValores[0];
}

// Builds the page in a fixed order: working copy, dialog, controls, then a first Actualizar to
// fill them. It returns false if the copy or the dialog cannot be made.
bool KLBWinOpcionesConfig::Crear(CRORIridow* padre)
{
    if (!EmpezarCopia())
        return false;
    // The handlers and Actualizar go through this pointer, so their edits to the options stay in
    // m_Copia until OnSalir copies it back.
    m_pOpciones = &m_Copia;
    if (!CrearDialogo(padre, kIdPagina, nullptr))
        return false;
    m_pszAyuda = "ayuda\\selecciona_tipo_de_partido.htm";
    m_Fondo.Create("Graficos\\comps\\opciones_partido\\popciones_partido_fondo5.jpg", 0, -1, GFXGetDepth());
    Titulo().PonerTexto(tx_ventanaopciones::TEXT_PARTIDO_CONFIGURACION);

    const CColor cabecera(185, 255, 233);
    int e = 0;
    // Takes the next free label and silently drops text beyond the array's 32 slots. This method
    // uses 15 of them (six headings, one for replays, eight quality rows) and
    // CrearFilasMotorSonido adds 16, so one slot remains.
    auto etiqueta = [&](const CRectangulo& rc, const char* texto, uint32_t estilo, CColor color, const char* fuente) {
        if (e >= 32)
            return;
        m_aEtiquetas[e].Create(this, rc, texto, estilo, 0, color);
        m_aEtiquetas[e].SetFont(fuente);
        ++e;
    };
    etiqueta(CRectangulo(64, 418, 178, 435), tx_ventanaopciones::TX_DISPOSITIVO, 0x820, cabecera, "helneb11");
    etiqueta(CRectangulo(10, 195, 205, 208), tx_ventanaopciones::TX_OPCIONESGRAFICAS, 0x820, cabecera, "helcb11");
    etiqueta(CRectangulo(64, 330, 178, 347), tx_ventanaopciones::TX_ENGINE, 0x820, cabecera, "helneb11");
    etiqueta(CRectangulo(452, 85, 601, 96), tx_ventanaopciones::TX_TIPOS_CAMARA, 0x800, cabecera, "helneb11");
    etiqueta(CRectangulo(30, 85, 174, 96), tx_ventanaopciones::TX_CONFIG_GRAFICOS, 0x800, cabecera, "helneb11");
    etiqueta(CRectangulo(243, 508, 418, 523), tx_ventanaopciones::TX_REPETICIONES, 0x800, cabecera, "helneb11");
    SetFont("helcb11", false);

    // Cameras.
    static const char* const kFlechas[4] = {"camara_izq", "camara_der", "camara_abajo", "camara_arriba"};
    // The order of kFlechas must match the picture codes of kCamarasConfig: 0 left, 1 right, 2
    // down, 3 up. Slot 0 of each pair holds the picture and slot 1 its mask.
    for (int i = 0; i < 4; ++i) {
        const std::string base = std::string("Graficos\\comps\\opciones_partido\\") + kFlechas[i];
        m_aFlechaImagen[i][0].Create((base + ".bmp").c_str(), 0, -1, GFXGetDepth());
        m_aFlechaImagen[i][1].CreateAlpha((base + "_alpha.bmp").c_str());
    }
    for (int f = 0; f < kNumCamaras; ++f) {
        const CCamaraConfig& c = kCamarasConfig[f];
        std::string texto = TextoCamaraConfig(c.texto);
        // Number 0 means no suffix, as for the free camera; the fixed row with number 2 gets its
        // label followed by a space and 2.
        if (c.numero) {
            texto.push_back(' ');
            texto.append(std::to_string(c.numero));
        }
        m_aEtiquetasCamara[f].Create(this, CRectangulo(454, c.y, 579, c.y + 9), texto.c_str(), 0x820, 0,
                                     CColor(255, 255, 255));
        m_aCamaras[f].Crear(this, CRectangulo(579, c.y, 588, c.y + 9), 0x20800, 1, CColor(255, 255, 255));
        // The box carries the camera number as its data, which Actualizar compares with the record
        // and OnCamara stores in it.
        m_aCamaras[f].SetData(static_cast<uintptr_t>(c.camara));
    }

    // Replays.
    etiqueta(CRectangulo(239, 537, 425, 549), tx_ventanaopciones::TX_OP_REPETICIONES, 0x820, CColor(255, 255, 255), "helcb11");
    m_Repeticiones.Crear(this, CRectangulo(413, 540, 422, 549), 0, 8703, CColor(255, 255, 255));

    // Graphics quality.
    struct CFilaConfig {
        int y;
        // Address of the text pointer, read through when the row is built.
        const char* const* texto;
        int ancho;
        uint32_t id;  // 0 a check box row
    };
    const CFilaConfig filas[] = {
        {100, &tx_ventanaopciones::TX_CALIDADESTADIO, 99, 29}, {115, &tx_ventanaopciones::TX_TIPOESTADIO, 99, 3552},
        {160, &tx_ventanaopciones::TX_INTERPOLACIONES, 105, 353}, {130, &tx_ventanaopciones::TX_SOMBRAS_OP, 99, 30},
        {145, &tx_ventanaopciones::TX_CESPED_OP, 99, 31}, {242, &tx_ventanaopciones::TX_FILTRO, 99, 356},
        {212, &tx_ventanaopciones::TX_NIEBLA, 99, 358}, {227, &tx_ventanaopciones::TX_ILUMINACION, 99, 357},
    };
    // The table need not follow the order on screen or in m_aValores: y places each row and Valor
    // finds its slot by id.
    for (const CFilaConfig& f : filas) {
        etiqueta(CRectangulo(13, f.y, 13 + f.ancho, f.y + 13), *f.texto, 0x820, CColor(255, 255, 255), "helcb11");
        Valor(f.id).Crear(this, CRectangulo(111, f.y, 211, f.y + 13), "", 0x800, f.id, CColor(0, 0, 0));
    }
    m_Arbitros.Crear(this, CRectangulo(195, 178, 204, 187), 0, 354, CColor(255, 255, 255));
    m_Antialias.Crear(this, CRectangulo(195, 258, 204, 267), 0, 8705, CColor(255, 255, 255));
    m_Refresco.Crear(this, CRectangulo(195, 273, 204, 282), 0, 8704, CColor(255, 255, 255));
    // Without the modular stadium option the type row is locked and the copy is set to 1, which
    // Actualizar shows as the real stadium. The row must already exist here, since it is being
    // disabled.
    if (CContextoJuego::m_pOpciones && !CContextoJuego::m_pOpciones->GetOpcion(OPCION_ESTADIO_MODULAR)) {
        Valor(3552).Enable(false, false);
        m_pOpciones->m_nTipoEstadio = 1;
    }

    // Friendly match: time of day and weather.
    if (Amistoso()) {
        // The match on record decides whether day or night is shown at first, replacing what the
        // options copy held.
        if (const CPartido* p = CContextoJuego::m_pPartidoActual)
            m_pOpciones->m_bNocturno = p->m_bNoche;
        // The two pictures take the same rectangles as the value buttons created below, so they
        // are sent to the bottom to lie behind them.
        m_aCuadros[0].Create(this, CRectangulo(475, 514, 571, 525), "", 0, 0);
        m_aCuadros[0].SetImage("Graficos\\comps\\opciones_partido\\cuadrado1.bmp");
        m_aCuadros[0].MoveToBottom(false);
        m_aCuadros[1].Create(this, CRectangulo(475, 543, 571, 554), "", 0, 0);
        m_aCuadros[1].SetImage("Graficos\\comps\\opciones_partido\\cuadrado2.bmp");
        m_aCuadros[1].MoveToBottom(false);
        Valor(8701).Crear(this, CRectangulo(475, 543, 571, 554), "", 0x800, 8701, CColor(0, 0, 0));
        Valor(8702).Crear(this, CRectangulo(475, 514, 571, 525), "", 0x800, 8702, CColor(0, 0, 0));
    }
    // These rows must exist before Actualizar, which ends by positioning and filling them. They
    // also take over the labels left unused above.
    CrearFilasMotorSonido();
    Actualizar();
    return true;
}

// Brings the controls in line with the working copy, and may correct the copy on the way: a change
// between software and hardware engines resets six flags, and ActualizarMotorSonido can clear
// antialias or replace the resolution. Handlers whose setting affects other rows change the copy
// first and then call this.
void KLBWinOpcionesConfig::Actualizar()
{
    COpcionesPartido& o = *m_pOpciones;
    for (int f = 0; f < kNumCamaras; ++f)
        if (static_cast<int>(m_aCamaras[f].GetData()) == o.m_nCamara)
            MarcarEnConjunto(m_aCamaras[f]);
    if (Amistoso()) {
        // Starts from 0, the dry text, which stays when the match's ground and its rain or snow do
        // not agree.
        m_nClima = 0;
        if (const CPartido* p = CContextoJuego::m_pPartidoActual) {
            const int k = p->m_nTerreno;
            // Accepts only the combinations that OnSalir writes for values 1 to 4. Ground 3 with
            // rain 100 reads back as 3, while ground 2 with rain 40 shows as 0.
            if ((k == 4 && p->m_nNieve == 100) || ((k == 3 || k == 2) && p->m_nLluvia == 100) || k == 1)
                m_nClima = k;
        }
        // The table holds addresses of the text pointers, so each refresh reads their current
        // value even though the table is set up once. Its order is that of m_nClima, and OnClima
        // uses the same one.
        static const char* const* const kClimas[5] = {
            &tx_ventanaopciones::TX_CONFIG_CLIMA_SECO, &tx_ventanaopciones::TX_CONFIG_CLIMA_NORMAL,
            &tx_ventanaopciones::TX_CONFIG_CLIMA_LLUVIA, &tx_ventanaopciones::TX_CONFIG_CLIMA_BARRO,
            &tx_ventanaopciones::TX_CONFIG_CLIMA_NIEVE};
        Valor(8701).SetText(MayusculasAnsi(*kClimas[m_nClima]).c_str());
        Valor(8702).SetText(MayusculasAnsi(o.m_bNocturno ? tx_ventanaopciones::TX_NOCHE : tx_MIXED::TX_DIA).c_str());
    }
    // Without a hardware 3D engine the rows that need one are off.
    const bool hardware = o.m_nRenderizador == 2 || o.m_nRenderizador == 3;
    // The enabled state of this button remembers whether the previous pass saw a hardware engine.
    // The six flags therefore change only when the kind of engine changes: going from engine 0 to
    // 2 sets them to 1, and a later refresh still on engine 2 leaves the user's own choices alone.
    CBotonValor& interp = Valor(353);
    if (hardware && !interp.IsEnabled())
        o.m_bInterpolaciones = o.m_bIluminacion = o.m_bNiebla = o.m_bSincroVertical = o.m_bAntialias = o.m_bArbitros = 1;
    else if (!hardware && interp.IsEnabled())
        o.m_bInterpolaciones = o.m_bIluminacion = o.m_bNiebla = o.m_bSincroVertical = o.m_bAntialias = o.m_bArbitros = 0;
    // Must follow the test above, because it overwrites the state that the test reads from button
    // 353.
    for (uint32_t id : {353u, 358u, 357u, 356u})
        Valor(id).Enable(hardware);
    // Provisional for antialias: ActualizarMotorSonido runs last and disables the box again if the
    // chosen device does not support it.
    m_Antialias.Enable(hardware);
    m_Refresco.Enable(hardware);

    Valor(353).SetText(OnOffConfig(o.m_bInterpolaciones));
    Valor(358).SetText(OnOffConfig(o.m_bNiebla));
    Valor(357).SetText(OnOffConfig(o.m_bIluminacion));
    Valor(3552).SetText(o.m_nTipoEstadio == 0 ? tx_ventanaopciones::TX_MODULAR : tx_ventanaopciones::TX_REAL);
    static const char* const* const kFiltros[4] = {&tx_ventanaopciones::TX_TRILINEAL, &tx_ventanaopciones::TX_MIPMAPPING,
                                                   &tx_ventanaopciones::TX_BILINEAL, &tx_MIXED::TX_OFF};
    // The range check protects the table index; a value outside it leaves the button's text as it
    // was.
    if (o.m_nFiltroTexturas >= 0 && o.m_nFiltroTexturas <= 3)
        Valor(356).SetText(*kFiltros[o.m_nFiltroTexturas]);
    m_Repeticiones.SetCheck(o.m_bRepeticiones);
    m_Arbitros.SetCheck(o.m_bArbitros);
    m_Antialias.SetCheck(o.m_bAntialias);
    m_Refresco.SetCheck(o.m_bSincroVertical);
    static const char* const* const kCalidad[3] = {&tx_ventanaopciones::TX_ALTA, &tx_ventanaopciones::TX_BAJA, &tx_MIXED::TX_OFF};
    if (o.m_nDetalleEstadio >= 0 && o.m_nDetalleEstadio <= 2)
        Valor(29).SetText(*kCalidad[o.m_nDetalleEstadio]);
    // The scale runs opposite to the stadium's: here 0 is off and 2 is high, while
    // m_nDetalleEstadio uses 0 for high and 2 for off.
    static const char* const* const kSombras[3] = {&tx_MIXED::TX_OFF, &tx_ventanaopciones::TX_BAJA, &tx_ventanaopciones::TX_ALTA};
    if (o.m_nSombras >= 0 && o.m_nSombras <= 2)
        Valor(30).SetText(*kSombras[o.m_nSombras]);
    Valor(31).SetText(OnOffConfig(o.m_bCesped));
    // Kept last because it can overrule the antialias box set above.
    ActualizarMotorSonido();
}

// Stores the chosen camera and replaces the arrow on the picture of the pitch. A control that is
// not one of the page's cross boxes is ignored.
void KLBWinOpcionesConfig::OnCamara(CRORIridow* control)
{
    auto* caja = dynamic_cast<CBotonCruz*>(control);
    if (!caja)
        return;
    MarcarEnConjunto(*caja);
    m_pOpciones->m_nCamara = static_cast<int32_t>(caja->GetData());
    // All arrows close before the early return, so choosing cameras 10 to 14 leaves none on
    // screen.
    for (CRORIridow& f : m_aFlechas)
        f.Close();
    const int camara = m_pOpciones->m_nCamara;
    if (camara < 0 || camara > 9)
        return;
    // Looks up the row by camera number. Camera 8 matches the first row and puts picture 3, the up
    // arrow, at {520, 395, 529, 410}.
    for (const CCamaraConfig& c : kCamarasConfig)
        if (c.camara == camara && c.imagen >= 0) {
            CRORIridow& f = m_aFlechas[camara];
            f.Create(this, c.flecha, "", 0x800, 0);
            CGFXSurface& s = m_aFlechaImagen[c.imagen][0];
            CGFXSurface& a = m_aFlechaImagen[c.imagen][1];
            // Null stands in for a picture or mask that did not load.
            f.SetImage(s.IsEmpty() ? nullptr : &s, a.IsEmpty() ? nullptr : &a, 0);
            f.Invalidate();
        }
}

void KLBWinOpcionesConfig::OnCalidadEstadio(CRORIridow*)
{
    int32_t& v = m_pOpciones->m_nDetalleEstadio;
    // Steps high, off, low and back to high, stored as 0, 2, 1, 0. An unexpected value stays as it
    // is.
    v = v == 0 ? 2 : v == 2 ? 1 : v == 1 ? 0 : v;
    Actualizar();
}

void KLBWinOpcionesConfig::OnTipoEstadio(CRORIridow*)
{
    int32_t& v = m_pOpciones->m_nTipoEstadio;
    v = v == 0 ? 1 : v == 1 ? 0 : v;
    Actualizar();
}

void KLBWinOpcionesConfig::OnSombras(CRORIridow*)
{
    int32_t& v = m_pOpciones->m_nSombras;
    // Steps off, low, high, stored as 0, 1, 2: the same sequence on screen as the stadium's
    // quality, with the codes reversed.
    v = v == 0 ? 1 : v == 1 ? 2 : v == 2 ? 0 : v;
    Actualizar();
}

void KLBWinOpcionesConfig::OnCesped(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bCesped);
    Actualizar();
}

void KLBWinOpcionesConfig::OnInterpolaciones(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bInterpolaciones);
    Actualizar();
}

void KLBWinOpcionesConfig::OnNiebla(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bNiebla);
    Actualizar();
}

void KLBWinOpcionesConfig::OnIluminacion(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bIluminacion);
    Actualizar();
}

void KLBWinOpcionesConfig::OnFiltro(CRORIridow*)
{
    int32_t& v = m_pOpciones->m_nFiltroTexturas;
    // Steps trilinear, off, bilinear, mipmapping, stored as 0, 3, 2, 1.
    v = v == 0 ? 3 : v == 3 ? 2 : v == 2 ? 1 : v == 1 ? 0 : v;
    Actualizar();
}

// This handler and the three after it refresh only their own box, since no other row depends on
// these flags.
void KLBWinOpcionesConfig::OnArbitros(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bArbitros);
    m_Arbitros.SetCheck(m_pOpciones->m_bArbitros);
}

void KLBWinOpcionesConfig::OnAntialias(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bAntialias);
    m_Antialias.SetCheck(m_pOpciones->m_bAntialias);
}

void KLBWinOpcionesConfig::OnRefrescoVertical(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bSincroVertical);
    m_Refresco.SetCheck(m_pOpciones->m_bSincroVertical);
}

void KLBWinOpcionesConfig::OnRepeticiones(CRORIridow*)
{
    ConmutarConfig(m_pOpciones->m_bRepeticiones);
    m_Repeticiones.SetCheck(m_pOpciones->m_bRepeticiones);
}

void KLBWinOpcionesConfig::OnClima(CRORIridow*)
{
    // Wraps from 4, snow, to 0, dry. Actualizar is not called here because it reads m_nClima back
    // from the match record and would undo the step.
    m_nClima = (m_nClima + 1) % 5;
    static const char* const* const kClimas[5] = {
        &tx_ventanaopciones::TX_CONFIG_CLIMA_SECO, &tx_ventanaopciones::TX_CONFIG_CLIMA_NORMAL,
        &tx_ventanaopciones::TX_CONFIG_CLIMA_LLUVIA, &tx_ventanaopciones::TX_CONFIG_CLIMA_BARRO,
        &tx_ventanaopciones::TX_CONFIG_CLIMA_NIEVE};
    Valor(8701).SetText(MayusculasAnsi(*kClimas[m_nClima]).c_str());
}

namespace {

// The friendly's time of day as the page shows it: the record's, and held there, so that the
// weather the match draws as it starts keeps it (it draws day or night afresh unless one is held).
void FijarNocheAmistoso(CPartido& p, bool noche)
{
    p.m_bNoche = noche ? 1 : 0;
    p.m_nNocheForzada = noche ? 1 : 0;
}

}  // namespace

void KLBWinOpcionesConfig::OnPartidoDe(CRORIridow*)
{
    // Toggles the copy and writes the result straight into the current match, if there is one;
    // Actualizar then shows it from the copy.
    ConmutarConfig(m_pOpciones->m_bNocturno);
    if (CPartido* p = CContextoJuego::m_pPartidoActual)
        FijarNocheAmistoso(*p, m_pOpciones->m_bNocturno != 0);
    Actualizar();
}

// Serves all the exits. Every id but 902 copies the working options over the original, and for a
// friendly match also writes time of day and weather to the match record.
void KLBWinOpcionesConfig::OnSalir(CRORIridow* control)
{
    const int id = static_cast<int>(control->GetId());
    if (id != 902 && m_pOriginal) {
        *m_pOriginal = m_Copia;
        if (Amistoso())
            if (CPartido* p = CContextoJuego::m_pPartidoActual) {
                FijarNocheAmistoso(*p, m_pOpciones->m_bNocturno != 0);
                // Rain goes with values 2 and 3 and snow with 4, the pairs Actualizar recognises.
                // Choosing 3 writes ground 3, rain 100 and snow 0.
                static const int32_t kLluvia[5] = {0, 0, 100, 100, 0};
                p->m_nTerreno = m_nClima;
                p->m_nLluvia = kLluvia[m_nClima];
                p->m_nNieve = m_nClima == 4 ? 100 : 0;
            }
    }
    // The exit's id is handed on as the result of the dialog.
    EndModal(id);
}
