// The watched-match window (991), headless: made by the factory for the match being played, its
// texts (both clubs in capitals, the competition's short name, the round, the stadium), the trophy
// only when its file exists, and the two ways out (continue and the match options).
#include <memory>
#include <string>
#include <vector>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "entorno_pantalla_en_juego.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/ventanavisionado.h"

namespace {

// Opens the watched-match window through the fixture's Abrir for a staged match between clubs 10
// and 20, then checks its texts, its trophy and its exits. The fake competition supplies what the
// window shows of a competition: the trophy's path, a short name and the round's text. SetUp
// places the match and this competition in CContextoJuego before any window is opened. A test that
// varies the match or the trophy's path changes it there and calls Abrir again.
class CCompVisionado : public CCompeticionFalsa {
public:
    CCompVisionado() : CCompeticionFalsa(3000) {}
    const char* GetImagenTrofeoGrande(int) override { return m_pszTrofeo; }
    char* GetNombreCorto(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s", "Copa");
        return b;
    }
    // Reports success with a null match, because only the round's text is wanted. The club's
    // number goes into that text, so "Ronda de 10" on the window proves that it asked for the home
    // club, not for club 20.
    bool BuscarPartido(CPartido*& p, const CNXDate&, uint32_t equipo, char* texto, int tam) override
    {
        p = nullptr;
        std::snprintf(texto, static_cast<size_t>(tam), "Ronda de %u", static_cast<unsigned>(equipo));
        return true;
    }
    const char* m_pszTrofeo = "Graficos\\comps\\trofeo_copa.bmp";
};

class VentanaVisionado : public PruebaPantallaEnJuego<CVentanaVisionadoPartido> {
protected:
    void SetUp() override
    {
        PruebaPantallaEnJuego::SetUp();
        NombresCortos();
        m_Partido = PartidoPrueba(10, 20, 0, 0, false);
        m_Partido.m_bVer = 1;
        CContextoJuego::m_pPartidoActual = &m_Partido;
        CContextoJuego::m_pCompeticionActual = &m_Comp;
    }
    void TearDown() override
    {
        // The context holds a plain pointer to m_Comp, which dies with the fixture; left in place
        // it would dangle into the next test.
        CContextoJuego::m_pCompeticionActual = nullptr;
        PruebaPantallaEnJuego::TearDown();
    }

    CCompVisionado m_Comp;
};

TEST_F(VentanaVisionado, LaFabricaLaHaceParaElPartidoEnJuego)
{
    CVentanaVisionadoPartido* v = Abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetPartido(), &m_Partido);
    EXPECT_NE(std::string(v->Texto().GetText()), "") << "the announcement";
    // Without a match being played there is nothing to announce.
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(Abrir(), nullptr);
}

TEST_F(VentanaVisionado, PintaLosClubesLaCompeticionYLaRonda)
{
    CVentanaVisionadoPartido* v = Abrir();
    ASSERT_NE(v, nullptr);
    const std::vector<SDibujoTexto> textos = TextosDe(*v);
    struct Caso {
        CRectangulo rc;
        const char* texto;
    };
    // Each text is found by its exact rectangle, so a case checks place and wording together. The
    // competition's "Copa" must arrive in capitals, while the round keeps the case it was given.
    const Caso casos[] = {
        {CRectangulo(61, 154, 270, 171), "NORTE"},
        {CRectangulo(376, 154, 583, 171), "SUR"},
        {CRectangulo(192, 107, 439, 123), "COPA"},
        {CRectangulo(192, 127, 439, 143), "Ronda de 10"},
    };
    for (const Caso& c : casos) {
        const SDibujoTexto* t = TextoEn(textos, c.rc);
        ASSERT_NE(t, nullptr) << c.texto;
        EXPECT_EQ(t->texto, c.texto);
    }
}

TEST_F(VentanaVisionado, ElTrofeoSoloSiSuFicheroExiste)
{
    struct Caso {
        bool escribir;
        const char* ruta;
        bool trofeo;
    };
    const Caso casos[] = {
        {true, "Graficos\\comps\\trofeo_copa.bmp", true},
        {false, "Graficos\\comps\\no_esta.bmp", false},
        {false, "", false},
    };
    for (const Caso& c : casos) {
        if (c.escribir)
            EscribirBmp(c.ruta, 60, 90, 0xC0A040);
        // Set before Abrir, because the trophy is checked on the newly opened window with no later
        // step to refresh it.
        m_Comp.m_pszTrofeo = c.ruta;
        CVentanaVisionadoPartido* v = Abrir();
        ASSERT_NE(v, nullptr) << c.ruta;
        EXPECT_EQ(v->TieneTrofeo(), c.trofeo) << c.ruta;
    }
}

TEST_F(VentanaVisionado, SeguirVaAlPartidoYElBotonDelPartidoALasOpciones)
{
    struct Caso {
        uint32_t boton;
        int resultado;
    };
    // The continue button's id is also its modal result, but button 10002 has to be translated
    // into kResultadoOpcionesPartido, so the two cases cover both kinds.
    for (const Caso& c : {Caso{kResultadoContinuar, kResultadoContinuar}, Caso{10002, kResultadoOpcionesPartido}}) {
        CVentanaVisionadoPartido* v = Abrir();
        ASSERT_NE(v, nullptr);
        // The frame's button, pressed: its command goes through the window's map.
        CRORIridow* boton = GFXBuscarControl(v, c.boton);
        ASSERT_NE(boton, nullptr) << c.boton;
        CGFXGuion guion;
        // The click is scripted before the modal loop starts, since EjecutarModal hands back
        // control only with the window's result.
        guion.Accion([&] { v->Notify(GFX_EV_CLICK, boton); });
        EXPECT_EQ(guion.EjecutarModal(*v), c.resultado) << c.boton;
    }
}

}  // namespace
