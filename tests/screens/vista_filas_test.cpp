// The PARAM. and CALIF. pair over every player list that has it: the marks follow the manager's
// display option when the screen opens, a click on either button sets the option and both marks,
// and the list's rows are drawn again in the option just set.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/empleados.h"
#include "core/opciones.h"
#include "core/tactica.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "entorno_club.h"
#include "screens/club/management/klbwinseguros.h"
#include "screens/club/squad/klbwinalineacion.h"
#include "screens/club/squad/klbwinjuveniles.h"
#include "screens/club/squad/klbwinplantilla.h"
#include "screens/club/squad/klbwintacticas.h"
#include "screens/club/squad/klbwintiradores.h"
#include "screens/club/squad/klbwinverrival.h"
#include "screens/club/transfers/pantallaofertas.h"

namespace {

class VistaFilas : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        ClubDelManager();
        Plantilla(kClub, 6);
        Club().m_aTacticas.SetSize(1);
        Rivales(11);
        PartidoActual();
        // A scout who sees the rival's players.
        auto* ojeador = new CEmpleado;
        ojeador->m_nTipo = KLBWinVerRival::kTipoOjeador;
        ojeador->m_nNivel = 10;
        ojeador->SetNombre("Ojo");
        OficinaClub(Club())->SetEmpleado(KLBWinVerRival::kTipoOjeador, ojeador);
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 0);
        PruebaClubVentana::TearDown();
    }

    template <class P>
    static std::unique_ptr<CKlbGFXDialog> Abrir(CRORIridow* padre)
    {
        auto p = std::make_unique<P>();
        EXPECT_NE(p->Init(padre, &Club(), 0), 0);
        return p;
    }

    // The option the screen shows, read from both marks: 1 parameters, 0 rating, -1 neither or both.
    int Marcas(uint32_t idParametros, uint32_t idCalificacion) const
    {
        auto* p = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(m_pPantalla.get(), idParametros));
        auto* c = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(m_pPantalla.get(), idCalificacion));
        if (!p || !c || (p->GetCheck() != 0) == (c->GetCheck() != 0))
            return -1;
        return p->GetCheck() != 0 ? 1 : 0;
    }

    // A click on `id` and what the windows other than the pair drew while the screen repainted after
    // it (each text with its window).
    std::set<std::pair<const CRORIridow*, std::string>> PulsarYRepintado(uint32_t id, uint32_t idParametros,
                                                                         uint32_t idCalificacion)
    {
        GFXProcesarMensajes();
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        EXPECT_TRUE(PulsarId(m_pPantalla.get(), id)) << id;
        GFXGrabarDibujo(false);
        const CRORIridow* p = GFXBuscarControl(m_pPantalla.get(), idParametros);
        const CRORIridow* c = GFXBuscarControl(m_pPantalla.get(), idCalificacion);
        std::set<std::pair<const CRORIridow*, std::string>> textos;
        for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo())
            if (d.operacion == "Text" && d.ventana != p && d.ventana != c)
                textos.insert({d.ventana, d.texto});
        return textos;
    }

    std::unique_ptr<CKlbGFXDialog> m_pPantalla;
};

TEST_F(VistaFilas, EachListsPairSetsTheOptionAndDrawsItsRowsAgainInIt)
{
    struct Caso {
        const char* pantalla;
        std::unique_ptr<CKlbGFXDialog> (*abrir)(CRORIridow*);
        uint32_t idParametros, idCalificacion;
        bool filas;  // the fixture gives the list rows (no offers are made, no youth player is found)
    };
    const Caso casos[] = {
        {"insurance", &Abrir<KLBWinSeguros>, KLBWinSeguros::kIdParametros, KLBWinSeguros::kIdCalificacion, true},
        {"squad", &Abrir<KLBWinPlantilla>, KLBWinPlantilla::kIdParametros, KLBWinPlantilla::kIdCalificacion, true},
        {"set-piece takers", &Abrir<KLBWinTiradores>, KLBWinTiradores::kIdParametros,
         KLBWinTiradores::kIdCalificacion, true},
        {"offers", &Abrir<CPantallaOfertas>, CPantallaOfertas::kIdParametros, CPantallaOfertas::kIdCalificacion, false},
        {"rival", &Abrir<KLBWinVerRival>, KLBWinVerRival::kIdParametros, KLBWinVerRival::kIdCalificacion, true},
        {"line-up", &Abrir<KLBWinAlineacion>, 300, 301, true},
        {"youth", &Abrir<KLBWinJuveniles>, KLBWinJuveniles::kIdParametros, KLBWinJuveniles::kIdCalificacion, false},
        {"tactics", &Abrir<KLBWinTacticas>, 300, 301, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pantalla);
        for (int abierta : {1, 0}) {
            CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, abierta);
            m_pPantalla.reset();
            m_pPantalla = c.abrir(&m_Pantalla);
            EXPECT_EQ(Marcas(c.idParametros, c.idCalificacion), abierta) << "opened with the option " << abierta;
        }
        // Open on rating: the rows drawn in parameters, then in rating again.
        const auto enParametros = PulsarYRepintado(c.idParametros, c.idParametros, c.idCalificacion);
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), 1);
        EXPECT_EQ(Marcas(c.idParametros, c.idCalificacion), 1);
        const auto enCalificacion = PulsarYRepintado(c.idCalificacion, c.idParametros, c.idCalificacion);
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), 0);
        EXPECT_EQ(Marcas(c.idParametros, c.idCalificacion), 0);
        if (c.filas) {
            EXPECT_NE(enParametros, enCalificacion) << "the rows are drawn again in the option";
        }
        // The checked button again: nothing moves.
        PulsarYRepintado(c.idCalificacion, c.idParametros, c.idCalificacion);
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), 0);
        EXPECT_EQ(Marcas(c.idParametros, c.idCalificacion), 0);
    }
}

// The pair's captions are whole words wherever the language's word fits the smallest picture (the
// rival's and the line-up's, 73 pixels): the German and Italian rating read "BEWERT." and "VALUT."
// and the Catalan "QUALIF."; Spanish keeps its own abbreviations, and the French and Catalan words
// for the parameters are wider than those pictures. That the words fit is the next case's check.
TEST_F(VistaFilas, EachPairsCaptionsAreWholeWordsWhereTheyFit)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    struct Caso {
        const char* pantalla;
        std::unique_ptr<CKlbGFXDialog> (*abrir)(CRORIridow*);
        uint32_t idParametros, idCalificacion;
    };
    const Caso casos[] = {
        {"squad", &Abrir<KLBWinPlantilla>, KLBWinPlantilla::kIdParametros, KLBWinPlantilla::kIdCalificacion},
        {"rival", &Abrir<KLBWinVerRival>, KLBWinVerRival::kIdParametros, KLBWinVerRival::kIdCalificacion},
        {"line-up", &Abrir<KLBWinAlineacion>, 300, 301},
    };
    // Language code and button (0 parameters, 1 rating) that may stay abbreviated.
    const std::set<std::pair<int32_t, int>> abreviados = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {5, 0}, {6, 0}};
    CIdiomaRestaurado idioma(true);
    for (int32_t codigo = 1; codigo <= 7; ++codigo) {
        textos::principal::AplicarIdiomaJuego(codigo);
        for (const Caso& c : casos) {
            m_pPantalla.reset();
            m_pPantalla = c.abrir(&m_Pantalla);
            const uint32_t ids[2] = {c.idParametros, c.idCalificacion};
            for (int boton = 0; boton < 2; ++boton) {
                auto* b = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(m_pPantalla.get(), ids[boton]));
                ASSERT_NE(b, nullptr) << c.pantalla << " " << ids[boton];
                const std::string texto = b->GetText();
                SCOPED_TRACE(testing::Message() << c.pantalla << ", code " << codigo << ": " << texto);
                ASSERT_FALSE(texto.empty());
                if (!abreviados.count({codigo, boton}))
                    EXPECT_EQ(texto.find('.'), std::string::npos) << "an abbreviation";
            }
        }
    }
}

// Each pair's buttons stand within their pictures, so that their captions are centred on what the
// player sees and fit it in every language: the rival's pair was 95 x 34 over pictures of 73 x 22,
// its captions on the pictures' lower edges and "BEWERT." past the end of its picture.
TEST_F(VistaFilas, EachPairsButtonsStandWithinTheirPicturesWithTheirCaptions)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    struct Caso {
        const char* pantalla;
        std::unique_ptr<CKlbGFXDialog> (*abrir)(CRORIridow*);
        uint32_t idParametros, idCalificacion;
    };
    const Caso casos[] = {
        {"insurance", &Abrir<KLBWinSeguros>, KLBWinSeguros::kIdParametros, KLBWinSeguros::kIdCalificacion},
        {"squad", &Abrir<KLBWinPlantilla>, KLBWinPlantilla::kIdParametros, KLBWinPlantilla::kIdCalificacion},
        {"rival", &Abrir<KLBWinVerRival>, KLBWinVerRival::kIdParametros, KLBWinVerRival::kIdCalificacion},
        {"line-up", &Abrir<KLBWinAlineacion>, 300, 301},
    };
    CIdiomaRestaurado idioma(true);
    for (int32_t codigo = 1; codigo <= 7; ++codigo) {
        textos::principal::AplicarIdiomaJuego(codigo);
        for (const Caso& c : casos) {
            m_pPantalla.reset();
            m_pPantalla = c.abrir(&m_Pantalla);
            for (uint32_t id : {c.idParametros, c.idCalificacion}) {
                auto* b = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(m_pPantalla.get(), id));
                ASSERT_NE(b, nullptr) << c.pantalla << " " << id;
                SCOPED_TRACE(testing::Message() << c.pantalla << ", code " << codigo << ": " << b->GetText());
                const CGFXSurface* imagen = b->GetImage(0);
                ASSERT_TRUE(imagen && !imagen->IsEmpty()) << "the button has its picture";
                EXPECT_LE(b->Width(), imagen->Width());
                EXPECT_LE(b->Height(), imagen->Height());
                ASSERT_NE(b->GetFont(), nullptr);
                const CTamano texto = b->GetFont()->TextSize(b->GetText());
                EXPECT_LE(texto.cx + 4, b->Width()) << "the caption keeps two pixels from each end";
                EXPECT_LE(texto.cy, b->Height());
            }
        }
    }
}

}  // namespace
