// The set-piece takers screen: adding, removing and moving takers in the team's lists, the buttons'
// states that keep the lists without gaps, the kinds, the automatic choice, the rows and scroll bar.
#include <memory>
#include <vector>

#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"

#include "core/opciones.h"
#include "entorno_club.h"
#include "screens/club/squad/klbwintiradores.h"

namespace {

class Tiradores : public PruebaPantallaClub<KLBWinTiradores> {
protected:
    bool Clic(uint32_t id) { return PulsarId(m_pPantalla.get(), id); }
    // Selects the candidate row showing `jugador` and adds him.
    void AnadirTirador(const CJugador* jugador)
    {
        KLBWinTiradores& p = *m_pPantalla;
        for (int j = 0; j < p.GetNumFilas(); ++j)
            if (p.Fila(j).GetJugador() == jugador) {
                ASSERT_TRUE(Clic(KLBWinTiradores::kIdFila + static_cast<uint32_t>(j)));
                ASSERT_TRUE(Clic(KLBWinTiradores::kIdAnadir));
                return;
            }
        FAIL() << "no row shows " << jugador->GetNombre();
    }
    static CJugador* Tirador(int tipo, int i) { return Club().m_aMejores[tipo][i]; }
};

TEST_F(Tiradores, AddRemoveAndMoveKeepTheTeamsListWithoutGaps)
{
    Plantilla(kClub, 8);
    KLBWinTiradores& p = Abrir();
    EXPECT_FALSE(p.Anadir().IsEnabled());  // nothing selected yet
    CJugador* a = EnHueco(3);
    CJugador* b = EnHueco(5);
    CJugador* c = EnHueco(7);
    AnadirTirador(a);
    AnadirTirador(b);
    AnadirTirador(c);
    EXPECT_EQ(Tirador(0, 0), a);
    EXPECT_EQ(Tirador(0, 1), b);
    EXPECT_EQ(Tirador(0, 2), c);
    EXPECT_EQ(Tirador(0, 3), nullptr);
    EXPECT_EQ(p.Puesto(2).GetJugador(), c);
    EXPECT_FALSE(p.Puesto(3).IsEnabled());
    // A taker's row can no longer be chosen.
    for (int j = 0; j < p.GetNumFilas(); ++j)
        EXPECT_EQ(p.Fila(j).IsEnabled(), p.Fila(j).GetJugador() != a && p.Fila(j).GetJugador() != b &&
                                             p.Fila(j).GetJugador() != c);

    // The third place has nobody after it: down is off there, up is on.
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdPuesto + 2));
    EXPECT_FALSE(p.Bajar().IsEnabled());
    EXPECT_TRUE(p.Subir().IsEnabled());
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdSubir));  // c goes second, the selection with him
    EXPECT_EQ(Tirador(0, 1), c);
    EXPECT_EQ(Tirador(0, 2), b);
    EXPECT_EQ(p.GetPuestoSeleccionado(), 1);
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdSubir));
    EXPECT_EQ(Tirador(0, 0), c);
    EXPECT_FALSE(p.Subir().IsEnabled());  // the first place
    EXPECT_TRUE(p.Bajar().IsEnabled());
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdBajar));
    EXPECT_EQ(Tirador(0, 0), a);
    EXPECT_EQ(Tirador(0, 1), c);

    // Removing the first of three: the other two move up, the third place is empty.
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdPuesto + 0));
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdQuitar));
    EXPECT_EQ(Tirador(0, 0), c);
    EXPECT_EQ(Tirador(0, 1), b);
    EXPECT_EQ(Tirador(0, 2), nullptr);
    EXPECT_EQ(p.Puesto(2).GetJugador(), nullptr);
    EXPECT_EQ(p.GetPuestoSeleccionado(), -1);
    EXPECT_FALSE(p.Quitar().IsEnabled());
    // The removed taker's row is his to choose again.
    for (int j = 0; j < p.GetNumFilas(); ++j) {
        if (p.Fila(j).GetJugador() == a) {
            EXPECT_TRUE(p.Fila(j).IsEnabled());
        }
    }
}

TEST_F(Tiradores, FivePlacesFullLeaveAddOffAndAKindChangeClearsBothSelections)
{
    Plantilla(kClub, 9);
    KLBWinTiradores& p = Abrir();
    for (int h = 1; h <= 5; ++h)
        AnadirTirador(EnHueco(h));
    EXPECT_EQ(Tirador(0, 4), EnHueco(5));
    int libre = -1;
    for (int j = 0; j < p.GetNumFilas(); ++j)
        if (p.Fila(j).IsEnabled())
            libre = j;
    ASSERT_GE(libre, 0);
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdFila + static_cast<uint32_t>(libre)));
    EXPECT_EQ(p.GetFilaSeleccionada(), libre);
    EXPECT_FALSE(p.Anadir().IsEnabled());
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdPuesto + 1));

    // Left free kicks: their own (empty) list; nothing stays selected.
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdTipo + 1));
    EXPECT_EQ(p.GetTipo(), 1);
    EXPECT_EQ(p.GetFilaSeleccionada(), -1);
    EXPECT_EQ(p.GetPuestoSeleccionado(), -1);
    EXPECT_EQ(p.Puesto(0).GetJugador(), nullptr);
    for (int j = 0; j < p.GetNumFilas(); ++j)
        EXPECT_TRUE(p.Fila(j).IsEnabled()) << j;
    AnadirTirador(EnHueco(9));
    EXPECT_EQ(Tirador(1, 0), EnHueco(9));
    EXPECT_EQ(Tirador(0, 0), EnHueco(1));  // the penalties untouched
}

// The kinds' buttons and AUTO stand within their pictures, their captions whole on them in every
// language: in boxes ten pixels taller than the pictures they sat on the lower edges, and the face
// chosen for a long kind ("COUP FRANC G.") was set back to the wide one afterwards.
TEST_F(Tiradores, TheKindsButtonsStandWithinTheirPicturesWithTheirCaptions)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Plantilla(kClub, 9);
    CIdiomaRestaurado idioma(true);
    for (int32_t codigo = 1; codigo <= 7; ++codigo) {
        textos::principal::AplicarIdiomaJuego(codigo);
        KLBWinTiradores& p = Abrir();
        std::vector<uint32_t> ids{KLBWinTiradores::kIdAutomatico};
        for (int k = 0; k < KLBWinTiradores::kNumTipos; ++k)
            ids.push_back(KLBWinTiradores::kIdTipo + static_cast<uint32_t>(k));
        for (uint32_t id : ids) {
            auto* b = dynamic_cast<CGFXButtonControl*>(GFXBuscarControl(&p, id));
            ASSERT_NE(b, nullptr) << id;
            SCOPED_TRACE(testing::Message() << "code " << codigo << ": " << b->GetText());
            const CGFXSurface* imagen = b->GetImage(0);
            ASSERT_TRUE(imagen && !imagen->IsEmpty());
            EXPECT_LE(b->Width(), imagen->Width());
            EXPECT_LE(b->Height(), imagen->Height());
            ASSERT_NE(b->GetFont(), nullptr);
            EXPECT_LE(b->GetFont()->TextWidth(b->GetText()) + 4, b->Width());
        }
    }
}

TEST_F(Tiradores, TheAutomaticChoiceTakesTheBestOfTheKindWithTiesInSquadOrder)
{
    Plantilla(kClub, 7);
    // Right corners: slots 2 and 6 best (90, tied), then 4 (80), 7 and 1 (70, tied), then the rest.
    const int corner[8] = {0, 70, 90, 10, 80, 20, 90, 70};
    for (int h = 1; h <= 7; ++h)
        EnHueco(h)->m_nCornerDer = static_cast<uint8_t>(corner[h]);
    KLBWinTiradores& p = Abrir();
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdTipo + 4));
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdAutomatico));
    const int esperado[5] = {2, 6, 4, 1, 7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Tirador(4, i), EnHueco(esperado[i])) << i;
        EXPECT_EQ(p.Puesto(i).GetJugador(), EnHueco(esperado[i])) << i;
    }
    EXPECT_EQ(Tirador(0, 0), nullptr);  // the other kinds untouched

    // A squad of three fills three places and leaves the others empty.
    Club().m_aPlantilla.RemoveAll();
    m_pPantalla.reset();
    Plantilla(kClub, 3);
    Abrir();
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdAutomatico));
    EXPECT_NE(Tirador(0, 2), nullptr);
    EXPECT_EQ(Tirador(0, 3), nullptr);
    EXPECT_EQ(Tirador(0, 4), nullptr);
}

TEST_F(Tiradores, RowsAndScrollBarFollowTheSquadSize)
{
    const struct {
        int plantilla, filas;
        bool scroll;
    } casos[] = {{18, 18, false}, {25, 25, false}, {30, 25, true}};
    for (const auto& c : casos) {
        m_pPantalla.reset();
        Club().m_aPlantilla.RemoveAll();
        Plantilla(kClub, c.plantilla);
        KLBWinTiradores& p = Abrir();
        EXPECT_EQ(p.GetNumFilas(), c.filas) << c.plantilla;
        EXPECT_EQ(p.Scroll().IsCreated(), c.scroll) << c.plantilla;
        EXPECT_NE(GFXBuscarControl(&p, KLBWinTiradores::kIdFila + static_cast<uint32_t>(c.filas - 1)), nullptr);
        EXPECT_EQ(GFXBuscarControl(&p, KLBWinTiradores::kIdFila + static_cast<uint32_t>(c.filas)), nullptr);
    }
}

TEST_F(Tiradores, TheRowsValuesFollowTheManagersDisplayOption)
{
    Plantilla(kClub, 4);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 1);
    KLBWinTiradores& p = Abrir();
    EXPECT_EQ(p.Vista().m_Parametros.GetCheck(), 1);
    EXPECT_EQ(p.Vista().m_Calificacion.GetCheck(), 0);
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdCalificacion));
    EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), 0);
    EXPECT_EQ(p.Vista().m_Parametros.GetCheck(), 0);
    EXPECT_EQ(p.Vista().m_Calificacion.GetCheck(), 1);
    ASSERT_TRUE(Clic(KLBWinTiradores::kIdParametros));
    EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA), 1);
    EXPECT_EQ(p.Vista().m_Parametros.GetCheck(), 1);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 0);
}

}  // namespace
