// The player appearance editor on the small sample world: the four looks stepping in cycles (7, 4,
// 6, 4) into the player record and the preview, the entries marked when a look differs from the one
// the screen opened with (a typed name kept), the squad walked round with one backup per player,
// positions the squad does not hold refused, the camera turning on timer 650 only, each row named,
// and the team editor's button running it and taking back the player it ended on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/ficheroseditor.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "editor/klbwineditorequipacion.h"
#include "editor/klbwineditorjug.h"
#include "editor/vistajugador3d.h"
#include "entorno_editor.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"
#include "texts/tx_KLBWinEditorJug.h"
#include "comun/idioma_restaurado.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tablas.h"

namespace {

// What the stand-in of the modal run does with the appearance editor.
std::function<void(KLBWinEditorJug&)> g_fEnApariencia;
int g_nEjecuciones = 0;
int EjecutarApariencia(KLBWinEditorJug* p)
{
    ++g_nEjecuciones;
    if (g_fEnApariencia)
        g_fEnApariencia(*p);
    return 900;
}

std::string LeerBytesApariencia(const char* ruta)
{
    std::string real;
    if (!ResolverRuta(ruta, real))
        return {};
    std::ifstream f(real, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class AparienciaEditor : public PruebaEditorEquipacion {
protected:
    void SetUp() override
    {
        PruebaEditorEquipacion::SetUp();
        if (HasFatalFailure())
            return;
        KLBWinEditorEquipacion::s_pEjecutarEditorJug = &EjecutarApariencia;
        g_nEjecuciones = 0;
        g_fEnApariencia = nullptr;
        ASSERT_NO_FATAL_FAILURE(ElegirEquipo());
        m_aEntradas.assign(static_cast<std::size_t>(m_pEquipo->GetNumJugadores()), CEntradaEditorJugador());
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        KLBWinEditorEquipacion::s_pEjecutarEditorJug = nullptr;
        g_fEnApariencia = nullptr;
        PruebaEditorEquipacion::TearDown();
    }
    // The appearance editor opened as the team editor opens it, on squad position `posicion`.
    void Abrir(int posicion)
    {
        m_pPantalla.reset(CrearEditorJug());
        ASSERT_NE(m_pPantalla->Init(m_pVentana, m_pEquipo, m_pEquipo->GetJugador(posicion)), 0);
        m_pPantalla->PonerEntradas(&m_aEntradas);
        m_pPantalla->PonerPosicion(posicion);
        m_pPantalla->PonerNombre();
    }
    void Pulsar(uint32_t id)
    {
        CBotonImagen& b = m_pPantalla->Flecha(id);
        if (id == KLBWinEditorJug::kIdSiguiente)
            m_pPantalla->OnSiguiente(&b);
        else if (id == KLBWinEditorJug::kIdAnterior)
            m_pPantalla->OnAnterior(&b);
        else
            m_pPantalla->OnCambiarAspecto(&b);
    }
    static std::string RutaCopia(const CJugador& j)
    {
        char b[64];
        return RutaEditorJugador(b, sizeof b, j.m_nId, true);
    }
    std::unique_ptr<KLBWinEditorJug> m_pPantalla;
    std::vector<CEntradaEditorJugador> m_aEntradas;
};

TEST_F(AparienciaEditor, CadaAspectoDaLaVueltaYSeVeEnLaFichaYLaVista)
{
    Abrir(0);
    KLBWinEditorJug& p = *m_pPantalla;
    CJugador& j = *m_pEquipo->GetJugador(0);
    ASSERT_EQ(p.Jugador(), &j);
    struct Caso {
        uint32_t id;
        int valor;
        uint8_t antes, despues;
        const char* texto;
    } casos[] = {
        {505, KLBWinEditorJug::kPelo, 7, 1, tx_KLBWinEditorJug::TX_TIPOSPELO[0]},
        {509, KLBWinEditorJug::kPelo, 1, 7, tx_KLBWinEditorJug::TX_TIPOSPELO[6]},
        {505, KLBWinEditorJug::kPelo, 3, 4, tx_KLBWinEditorJug::TX_TIPOSPELO[3]},
        {506, KLBWinEditorJug::kBarba, 4, 1, tx_KLBWinEditorJug::TX_TIPOSBARBA[0]},
        {510, KLBWinEditorJug::kBarba, 1, 4, tx_KLBWinEditorJug::TX_TIPOSBARBA[3]},
        {507, KLBWinEditorJug::kColorPelo, 6, 1, tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA[0]},
        {511, KLBWinEditorJug::kColorPelo, 1, 6, tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA[5]},
        {511, KLBWinEditorJug::kColorPelo, 3, 2, tx_KLBWinEditorJug::TX_TEXTOS_TIPOSBARBA[1]},
        {508, KLBWinEditorJug::kPiel, 4, 1, tx_KLBWinEditorJug::TX_TIPOSPIEL[0]},
        {512, KLBWinEditorJug::kPiel, 1, 4, tx_KLBWinEditorJug::TX_TIPOSPIEL[3]},
        {508, KLBWinEditorJug::kPiel, 2, 3, tx_KLBWinEditorJug::TX_TIPOSPIEL[2]},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        KLBWinEditorJug::CampoValor(j, c.valor) = c.antes;
        Pulsar(c.id);
        EXPECT_EQ(KLBWinEditorJug::CampoValor(j, c.valor), c.despues);
        EXPECT_STREQ(p.Etiqueta(c.valor).GetText(), c.texto);
        // The preview shows the record: the head of the hair type (none with the colour "no
        // hair"), the skin picture.
        std::lock_guard<std::recursive_mutex> l(p.Vista()->Cerrojo());
        EXPECT_EQ(p.Vista()->Figura()->MallaBase(), j.m_nColorPelo == 2 ? 0 : j.m_nTipoPelo - 1);
        EXPECT_EQ(p.Vista()->Figura()->NombreTextura(CAparienciaJugador::kPiel),
                  CVistaJugador3D::RutaPiel(j.m_nPiel - 1, j.m_nDemarcacion == 0));
        EXPECT_EQ(p.Vista()->Figura()->NombreTextura(CAparienciaJugador::kRopa), CVistaJugador3D::kTemporal);
    }
    // A full turn of each value comes back to where it started.
    const uint8_t maximos[4] = {7, 4, 6, 4};
    for (int v = 0; v < 4; ++v) {
        const uint8_t inicio = KLBWinEditorJug::CampoValor(j, v);
        for (int k = 0; k < maximos[v]; ++k)
            Pulsar(KLBWinEditorJug::kIdSubir + static_cast<uint32_t>(v));
        EXPECT_EQ(KLBWinEditorJug::CampoValor(j, v), inicio) << v;
    }
    EXPECT_EQ(KLBWinEditorJug::Ciclar(0, 7, 1), 1);
}

TEST_F(AparienciaEditor, LaEntradaSeMarcaConElNombreYUnNombreEscritoSeQueda)
{
    CJugador& j0 = *m_pEquipo->GetJugador(0);
    CJugador& j1 = *m_pEquipo->GetJugador(1);
    // Player 1's name was typed in the team editor before: his entry holds it.
    m_aEntradas[1].m_bModificado = 1;
    std::snprintf(m_aEntradas[1].m_szNombre, sizeof m_aEntradas[1].m_szNombre, "%s", "Escrito");
    Abrir(0);
    KLBWinEditorJug& p = *m_pPantalla;
    EXPECT_STREQ(p.NombreJugador().GetText(), j0.GetNombre());
    // A step there and back: the look equals the first one again, nothing is marked.
    Pulsar(505);
    EXPECT_EQ(m_aEntradas[0].m_bModificado, 1);
    EXPECT_STREQ(m_aEntradas[0].m_szNombre, j0.GetNombre());
    Pulsar(509);
    EXPECT_EQ(m_aEntradas[0].m_bModificado, 1) << "a mark once set stays";

    Pulsar(KLBWinEditorJug::kIdSiguiente);
    ASSERT_EQ(p.Jugador(), &j1);
    EXPECT_STREQ(p.NombreJugador().GetText(), "Escrito");
    Pulsar(508);
    EXPECT_STREQ(m_aEntradas[1].m_szNombre, "Escrito") << "the typed name is not replaced";
    EXPECT_STREQ(p.NombreJugador().GetText(), "Escrito");
    for (std::size_t i = 2; i < m_aEntradas.size(); ++i)
        EXPECT_EQ(m_aEntradas[i].m_bModificado, 0) << i;
}

TEST_F(AparienciaEditor, LaPlantillaDaLaVueltaYCadaJugadorTieneUnaCopia)
{
    const int n = m_pEquipo->GetNumJugadores();
    Abrir(0);
    KLBWinEditorJug& p = *m_pPantalla;
    // The team editor wrote player 0's clean copy; nobody else has one yet.
    EXPECT_TRUE(CNXFile::ExisteFichero(RutaCopia(*m_pEquipo->GetJugador(0)).c_str()));
    for (int i = 1; i < n; ++i)
        ASSERT_FALSE(CNXFile::ExisteFichero(RutaCopia(*m_pEquipo->GetJugador(i)).c_str())) << i;
    Pulsar(KLBWinEditorJug::kIdAnterior);
    EXPECT_EQ(p.Posicion(), n - 1) << "before the first is the last";
    CJugador& ultimo = *m_pEquipo->GetJugador(n - 1);
    const std::string copia = LeerBytesApariencia(RutaCopia(ultimo).c_str());
    ASSERT_FALSE(copia.empty());
    Pulsar(505);  // his look changes in memory
    Pulsar(KLBWinEditorJug::kIdSiguiente);
    EXPECT_EQ(p.Posicion(), 0) << "after the last is the first";
    Pulsar(KLBWinEditorJug::kIdAnterior);
    EXPECT_EQ(p.Posicion(), n - 1);
    EXPECT_EQ(LeerBytesApariencia(RutaCopia(ultimo).c_str()), copia) << "the backup is written once, unchanged";
    for (int i = 0; i < n; ++i)
        Pulsar(KLBWinEditorJug::kIdSiguiente);
    EXPECT_EQ(p.Posicion(), n - 1);
    for (int i = 0; i < n; ++i)
        EXPECT_FALSE(LeerBytesApariencia(RutaCopia(*m_pEquipo->GetJugador(i)).c_str()).empty()) << i;
}

TEST_F(AparienciaEditor, PosicionesFueraDeLaPlantillaYOtrosTimersNoHacenNada)
{
    Abrir(1);
    KLBWinEditorJug& p = *m_pPantalla;
    CJugador* j1 = m_pEquipo->GetJugador(1);
    const int n = m_pEquipo->GetNumJugadores();
    for (int posicion : {-1, n, n + 7, 1 << 20}) {
        EXPECT_FALSE(p.PonerPosicion(posicion)) << posicion;
        EXPECT_EQ(p.Posicion(), 1);
        EXPECT_EQ(p.Jugador(), j1);
    }
    EXPECT_TRUE(p.PonerPosicion(2));
    EXPECT_EQ(p.Jugador(), m_pEquipo->GetJugador(2));
    // Values outside the ranges show no text; commands outside 505..512 change nothing.
    EXPECT_STREQ(KLBWinEditorJug::TextoValor(KLBWinEditorJug::kPelo, 0), "");
    EXPECT_STREQ(KLBWinEditorJug::TextoValor(KLBWinEditorJug::kPiel, 5), "");
    EXPECT_FALSE(p.CambiarAspecto(4, 1));
    EXPECT_FALSE(p.CambiarAspecto(-1, 1));

    const double angulo = p.AnguloCamara();
    p.GFXEvTimer(651, 0);
    p.GFXEvTimer(202, 0);
    EXPECT_DOUBLE_EQ(p.AnguloCamara(), angulo);
    p.GFXEvTimer(KLBWinEditorJug::kTimerOrbita, 0);
    EXPECT_DOUBLE_EQ(p.AnguloCamara(), angulo + KLBWinEditorJug::kPasoOrbita);
    const C3DPoint ojo = p.OjoOrbita();
    EXPECT_NEAR(ojo.x * ojo.x + ojo.y * ojo.y, 3.9 * 3.9, 1e-3);
    EXPECT_FLOAT_EQ(ojo.z, 1.0f);

    // A player who is not in the squad leaves the position as set afterwards.
    CJugador ajeno;
    ajeno.m_nId = 0xFFFFF;
    m_pPantalla.reset(CrearEditorJug());
    ASSERT_NE(m_pPantalla->Init(m_pVentana, m_pEquipo, &ajeno), 0);
    EXPECT_EQ(m_pPantalla->Posicion(), 0);
    EXPECT_EQ(m_pPantalla->Jugador(), m_pEquipo->GetJugador(0));
}

TEST_F(AparienciaEditor, ElBotonPersonalizaAbreLaPantallaYSeGrabaLoCambiado)
{
    const editortest::CCopiaCamisetas kits;
    KLBWinEditorEquipacion& e = *m_pEditor;
    EXPECT_TRUE(e.Personalizar().IsEnabled());
    CJugador& j0 = *m_pEquipo->GetJugador(0);
    CJugador& j2 = *m_pEquipo->GetJugador(2);
    const uint8_t piel = j2.m_nPiel;
    // A name typed and a kit composed, neither saved, before the button.
    e.CampoJugador().SetText("Tecleado");
    e.OnFlechaKit(&e.FlechaKit(5));  // the template forward
    ASSERT_TRUE(e.Kits().Modificada());
    g_fEnApariencia = [&](KLBWinEditorJug& p) {
        EXPECT_EQ(p.Jugador(), &j0);
        EXPECT_STREQ(p.NombreJugador().GetText(), "Tecleado");
        EXPECT_EQ(e.Vista(), nullptr) << "one preview at a time";
        p.Siguiente();
        p.Siguiente();
        p.CambiarAspecto(KLBWinEditorJug::kPiel, 1);
    };
    e.OnPersonalizar(&e.Personalizar());
    EXPECT_EQ(g_nEjecuciones, 1);
    EXPECT_EQ(e.IndiceJugador(), 2u);
    EXPECT_EQ(e.Jugador(), &j2);
    ASSERT_NE(e.Vista(), nullptr);
    EXPECT_TRUE(e.Kits().Modificada()) << "the kit composed is still there to save";
    EXPECT_EQ(e.Entradas()[0].m_bModificado, 1);
    EXPECT_STREQ(e.Entradas()[0].m_szNombre, "Tecleado");
    EXPECT_EQ(e.Entradas()[2].m_bModificado, 1);

    // Saved with a yes: the player's override file holds his new skin and his name typed stays.
    s_nRespuesta = 2;
    e.OnGrabar(&e.BotonGrabar());
    EXPECT_STREQ(j0.GetNombre(), "Tecleado");
    const uint8_t nueva = j2.m_nPiel;
    EXPECT_EQ(nueva, piel == 4 ? 1 : piel + 1);
    j2.m_nPiel = piel;
    ASSERT_TRUE(j2.LeerEditor(false));
    EXPECT_EQ(j2.m_nPiel, nueva);
    ASSERT_TRUE(j2.LeerEditor(true));
    EXPECT_EQ(j2.m_nPiel, piel) << "the clean copy keeps the look from before";
}

}  // namespace

namespace {

// The team editor's attribute rows draw their value in figures inside the row, clear of the plus
// button that stands right of it.
// Each of the four rows is named over its arrows (hair, facial hair, hair colour, skin), whole and
// legible on the screen, between the row above and its own value, in every language.
TEST_F(AparienciaEditor, CadaFilaDeAspectoTieneSuTitulo)
{
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        Abrir(0);
        if (HasFatalFailure())
            return;
        m_pPantalla->Show();
        GFXRepintarComprobandoTextos();
        std::vector<std::string> vistos;
        for (int i = 0; i < KLBWinEditorJug::kNumValores; ++i) {
            SCOPED_TRACE(i);
            const std::string titulo = m_pPantalla->TituloValor(i).GetText();
            EXPECT_EQ(titulo, tx_KLBWinEditorJug::TX_TITULOS_ASPECTO[i]);
            EXPECT_FALSE(titulo.empty());
            vistos.push_back(titulo);
            const CRectangulo t = m_pPantalla->TituloValor(i).GetRect();
            const uint32_t id = KLBWinEditorJug::kIdBajar + static_cast<uint32_t>(i);
            EXPECT_LE(t.bottom, m_pPantalla->Flecha(id).GetRect().top) << "over its arrows";
            EXPECT_LE(t.bottom, m_pPantalla->Etiqueta(i).GetRect().top) << "over its value";
            if (i > 0) {
                EXPECT_GE(t.top, m_pPantalla->Flecha(id - 1).GetRect().bottom) << "under the row above";
            } else {
                EXPECT_GE(t.top, m_pPantalla->Flecha(KLBWinEditorJug::kIdAnterior).GetRect().bottom);
            }
            bool dibujado = false;
            for (const GFXTextoDibujado& d : GFXTextosDibujados())
                dibujado = dibujado || d.texto == titulo;
            EXPECT_TRUE(dibujado) << titulo;
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.texto, titulo) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        }
        for (size_t a = 0; a < vistos.size(); ++a)
            for (size_t b = a + 1; b < vistos.size(); ++b)
                EXPECT_NE(vistos[a], vistos[b]);
        GFXBorrarFaltasTexto();
        m_pPantalla.reset();
    }
}

TEST_F(AparienciaEditor, ElValorDeCadaFilaCabeEnLaFila)
{
    KLBWinEditorEquipacion& e = *m_pEditor;
    for (uint32_t valor : {7u, 99u, 250u}) {
        SCOPED_TRACE(valor);
        CFilaAtributo& f = e.Fila(1);
        f.m_nValor = valor;
        const int ancho = f.GetRect().Width();
        ASSERT_EQ(ancho, 145);
        CGFXSurface s;
        ASSERT_TRUE(s.Create(ancho + 60, 18, 32));
        s.FillRect(s.Rect(), CColor(1, 2, 3));
        const uint32_t vacio = s.GetPixel(0, 0);
        CGFXDrawContext dc(s);
        f.PaintWindow(dc);
        int dentro = 0, fuera = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = CFilaAtributo::kXValorFila; x < ancho + 60; ++x)
                if (s.GetPixel(x, y) != vacio)
                    (x < ancho ? dentro : fuera) += 1;
        EXPECT_GT(dentro, 10) << "the figures show";
        EXPECT_EQ(fuera, 0) << "nothing is drawn past the row's edge";
    }
}

}  // namespace
