// The team editor's restore buttons on the small sample world: each mode as the files it deletes and
// the records it reads back from their clean copies, a "no" changing nothing, the folder listing that
// never leaves the editor's folder, kits falling back to the kits as shipped (a team's restored kit
// staying restored after the end of a game), and a save interrupted before its rename leaving the
// old record readable.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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
#include "editor/kitseditor.h"
#include "editor/klbwineditorequipacion.h"
#include "entorno_editor.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/win/rutas.h"
#include "simulator/presentation/aparienciahumana.h"
#include "texts/tx_editorequipacion.h"

namespace {

namespace fs = std::filesystem;

bool ExisteRest(const std::string& ruta)
{
    return CNXFile::ExisteFichero(ruta.c_str());
}
std::string RutaJugadorRest(uint32_t id, bool copia)
{
    char b[64];
    return RutaEditorJugador(b, sizeof b, id, copia);
}
std::string RutaEquipoRest(uint32_t id, bool copia)
{
    char b[64];
    return RutaEditorEquipo(b, sizeof b, id, copia);
}
std::string RealRest(const std::string& relativa)
{
    return editortest::Carpeta() + "/" + relativa;
}

class RestauracionEditor : public PruebaEditorEquipacion {
protected:
    void SetUp() override
    {
        BorrarVictima();
        PruebaEditorEquipacion::SetUp();
        if (HasFatalFailure())
            return;
        // Another team with players: the first after the edited one.
        CListaEquipos& l = *CContextoJuego::m_pListaEquipos;
        bool tras = false;
        for (int i = 0; i < l.GetNum() && !m_pOtro; ++i) {
            CEquipo& e = l.m_aEquipos[i];
            if (tras && e.GetNumJugadores() >= 1)
                m_pOtro = &e;
            tras = tras || &e == m_pEquipo;
        }
        ASSERT_NE(m_pOtro, nullptr);
    }
    void TearDown() override
    {
        PruebaEditorEquipacion::TearDown();
        BorrarVictima();
    }
    static void BorrarVictima()
    {
        std::error_code ec;
        fs::remove(editortest::Carpeta() + "/dbdat/victima.dbc", ec);
    }
    void Pulsar(int modo, int respuesta)
    {
        s_nRespuesta = respuesta;
        m_pEditor->OnRestaurar(&m_pEditor->BotonRestaurar(modo));
    }
    CEquipo* m_pOtro = nullptr;
};

// The records a restore may touch: players 0 and 1 and the team, edited on the screen, and another
// team with its first player, edited through their files.
struct SEdicion {
    CJugador* j0;
    CJugador* j1;
    CJugador* q;
    std::string nombre0, nombre1, nombreQ, corto, cortoOtro;
    uint8_t velocidad0;
};

TEST_F(RestauracionEditor, CadaModoBorraSusFicherosYLeeLasCopiasLimpiasYUnNoNoCambiaNada)
{
    ElegirEquipo();
    KLBWinEditorEquipacion& p = *m_pEditor;
    SEdicion e{m_pEquipo->GetJugador(0), m_pEquipo->GetJugador(1), m_pOtro->GetJugador(0), "", "", "", "", "", 0};
    e.nombre0 = e.j0->GetNombre();
    e.nombre1 = e.j1->GetNombre();
    e.nombreQ = e.q->GetNombre();
    e.corto = m_pEquipo->GetNombreCorto();
    e.cortoOtro = m_pOtro->GetNombreCorto();
    e.velocidad0 = e.j0->m_nVelocidad;
    ASSERT_GT(e.velocidad0, 0);

    // Every file a restore may delete: [0] j0, [1] j1, [2] the team, [3] q, [4] the other team.
    const std::vector<std::string> editados = {RutaJugadorRest(e.j0->m_nId, false), RutaJugadorRest(e.j1->m_nId, false),
                                               RutaEquipoRest(m_pEquipo->m_nId, false), RutaJugadorRest(e.q->m_nId, false),
                                               RutaEquipoRest(m_pOtro->m_nId, false)};
    auto editar = [&] {
        while (p.IndiceJugador() > 0)
            p.OnJugadorAnterior(&p.FlechaAnterior());
        p.CampoJugador().SetText("Cero Editado");
        ASSERT_TRUE(p.BajarAtributo(1));
        p.OnJugadorSiguiente(&p.FlechaSiguiente());
        p.CampoJugador().SetText("Uno Editado");
        p.CampoEquipo().SetText("Club Editado");
        s_nRespuesta = 2;
        p.OnGrabar(&p.BotonGrabar());
        p.OnJugadorAnterior(&p.FlechaAnterior());
        ASSERT_EQ(p.Jugador(), e.j0);
        ASSERT_TRUE(e.q->GrabarEditor(true));
        e.q->AsignarNombres("Otro Editado", "Otro Editado");
        ASSERT_TRUE(e.q->GrabarEditor(false));
        ASSERT_TRUE(m_pOtro->GrabarEditor(true));
        m_pOtro->AsignarNombres(m_pOtro->GetNombre(), "Otro Club");
        ASSERT_TRUE(m_pOtro->GrabarEditor(false));
        for (const std::string& f : editados)
            ASSERT_TRUE(ExisteRest(f)) << f;
        ASSERT_STREQ(e.j0->GetNombre(), "Cero Editado");
        ASSERT_EQ(e.j0->m_nVelocidad, e.velocidad0 - 1);
    };

    struct Caso {
        int modo;
        int respuesta;
        bool borrados[5];  // which of the five files are gone afterwards
    } casos[] = {
        {0, 0, {false, false, false, false, false}}, {0, 1, {false, false, false, false, false}},
        {0, 2, {true, false, false, false, false}},  {1, 0, {false, false, false, false, false}},
        {1, 2, {true, true, false, false, false}},   {2, 0, {false, false, false, false, false}},
        {2, 2, {true, true, true, true, true}},
    };
    const char* const preguntas[3] = {tx_editorequipacion::TX_AVISO_REST1JUG1EQUI, tx_editorequipacion::TX_AVISO_RESTnJUG1EQUI,
                                      tx_editorequipacion::TX_AVISO_RESTnJUGnEQUI};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "mode " << c.modo << " answer " << c.respuesta);
        editar();
        if (HasFatalFailure())
            return;
        // An edited but unsaved change on the screen: its entry has a point to show.
        ASSERT_TRUE(p.BajarAtributo(2));
        s_aPreguntas.clear();
        Pulsar(c.modo, c.respuesta);
        ASSERT_EQ(s_aPreguntas.size(), 1u);
        EXPECT_EQ(s_aPreguntas[0], preguntas[c.modo]);
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(ExisteRest(editados[static_cast<std::size_t>(f)]), !c.borrados[f]) << editados[static_cast<std::size_t>(f)];
        const bool j0 = c.borrados[0], j1 = c.borrados[1], eq = c.borrados[2], q = c.borrados[3];
        EXPECT_EQ(std::string(e.j0->GetNombre()), j0 ? e.nombre0 : "Cero Editado");
        EXPECT_EQ(e.j0->m_nVelocidad, j0 ? e.velocidad0 : e.velocidad0 - 1);
        EXPECT_EQ(std::string(e.j1->GetNombre()), j1 ? e.nombre1 : "Uno Editado");
        EXPECT_EQ(std::string(m_pEquipo->GetNombreCorto()), eq ? e.corto : "Club Editado");
        EXPECT_EQ(std::string(e.q->GetNombre()), q ? e.nombreQ : "Otro Editado");
        EXPECT_EQ(std::string(m_pOtro->GetNombreCorto()), q ? e.cortoOtro : "Otro Club");
        // The screen shows the current player as read back, with his entry cleared.
        EXPECT_EQ(std::string(p.CampoJugador().GetText()), e.j0->GetNombre());
        EXPECT_EQ(p.Entradas()[0].m_bModificado, j0 ? 0 : 1);
        EXPECT_STREQ(p.PuntosGrupo(0).GetText(), j0 ? "0" : "2");
        if (eq) {
            EXPECT_EQ(std::string(p.CampoEquipo().GetText()), e.corto);
        }
        // The clean copies stay, so a restore can be repeated.
        for (CJugador* j : {e.j0, e.j1, e.q})
            EXPECT_TRUE(ExisteRest(RutaJugadorRest(j->m_nId, true)));
        EXPECT_TRUE(ExisteRest(RutaEquipoRest(m_pEquipo->m_nId, true)));
        // Back to the original names for the next case.
        Pulsar(2, 2);
    }
}

TEST_F(RestauracionEditor, ElModoDosSoloBorraFicherosDeLaCarpetaDelEditor)
{
    // Without a team: 526 and 528 work, the others wait for one.
    KLBWinEditorEquipacion& p = *m_pEditor;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.BotonRestaurar(i).IsEnabled(), i == 2 || i == 4) << i;
    for (int modo : {0, 1, 3}) {
        Pulsar(modo, 2);
        EXPECT_TRUE(s_aPreguntas.empty()) << modo;
    }
    CJugador* j = m_pOtro->GetJugador(0);
    const std::string original = j->GetNombre();
    ASSERT_TRUE(j->GrabarEditor(true));
    j->AsignarNombres("Editado", "Editado");
    ASSERT_TRUE(j->GrabarEditor(false));
    // Names the listing finds that must not lead out of the folder or into a folder: a name holding
    // separators, a folder, an id of nobody, and the temporary file of a save that never ended.
    const std::string carpeta = RealRest("dbdat/editor/");
    std::ofstream(RealRest("dbdat/victima.dbc")) << "x";
    std::ofstream(carpeta + "j\\..\\..\\victima.dbc") << "x";
    fs::create_directories(carpeta + "j77777.dbc");
    std::ofstream(carpeta + "j00000.dbc") << "x";
    std::ofstream(carpeta + "jxyz.dbc") << "x";
    const std::string temporal = carpeta + "j" + RutaJugadorRest(j->m_nId, false).substr(14) + ".~99.1";
    std::ofstream(temporal) << "half";

    Pulsar(2, 2);
    ASSERT_EQ(s_aPreguntas.size(), 1u);
    EXPECT_EQ(std::string(j->GetNombre()), original);
    EXPECT_FALSE(ExisteRest(RutaJugadorRest(j->m_nId, false)));
    EXPECT_TRUE(ExisteRest(RutaJugadorRest(j->m_nId, true)));
    EXPECT_TRUE(fs::exists(RealRest("dbdat/victima.dbc"))) << "a name from the listing led out of the folder";
    EXPECT_TRUE(fs::is_directory(carpeta + "j77777.dbc"));
    EXPECT_FALSE(fs::exists(carpeta + "j00000.dbc"));
    EXPECT_FALSE(fs::exists(carpeta + "jxyz.dbc"));
    EXPECT_TRUE(fs::exists(temporal)) << "only names ending in .dbc are edited copies";
    EXPECT_EQ(p.Equipo(), nullptr);
}

TEST_F(RestauracionEditor, LasEquipacionesVuelvenALasDeFabricaYSeQuedanAsiAlTerminarLaPartida)
{
    const editortest::CCopiaCamisetas copia;
    const int t = static_cast<int>(m_pEquipo->m_nId);
    const int n = CKitsEditor::NumeroPortero(t);
    char nombre[64];
    auto ruta = [&](const char* formato, int numero) {
        std::snprintf(nombre, sizeof nombre, formato, numero);
        return std::string("simuldat\\texturas\\camisetas\\") + nombre;
    };
    // The team's kits as shipped: plain green in the shirt's first slot (palette entry 4), a green
    // the colour table does not hold; its working kits and clean copies start as those.
    const uint32_t verde = 0x01A203;
    const CColor cVerde(0x01, 0xA2, 0x03);
    for (const char* f : {"a\\ca%04d.gif", "a\\da%04d.gif", "b\\cb%04d.gif", "b\\db%04d.gif"}) {
        const std::string nombreKit = ruta(f, t).substr(std::string("simuldat\\texturas\\camisetas\\").size());
        editortest::EscribirGIFLiso("simuldat\\texturas\\camisetas\\original\\" + nombreKit, 256, 256, verde, 4);
        editortest::EscribirGIFLiso("simuldat\\texturas\\camisetas\\" + nombreKit, 256, 256, verde, 4);
        editortest::EscribirGIFLiso("simuldat\\texturas\\camisetas\\backup\\" + nombreKit, 256, 256, verde, 4);
    }
    editortest::EscribirGIFLiso(ruta("ropaport%02d.gif", n), 256, 256, verde, 4);
    editortest::EscribirGIFLiso(ruta("dorsalport%02d.gif", n), 128, 64, verde, 4);
    editortest::EscribirGIFLiso(ruta("original\\ropaport%02d.gif", n), 256, 256, verde, 4);
    editortest::EscribirGIFLiso(ruta("original\\dorsalport%02d.gif", n), 128, 64, verde, 4);
    const SKitFigura porteroOriginal{ruta("original\\ropaport%02d.gif", n), ruta("original\\dorsalport%02d.gif", n)};
    EXPECT_EQ(KitDeEquipo(t, 2).sCamiseta, ruta("ropaport%02d.gif", n)) << "the working kit while it is there";
    ElegirEquipo();
    KLBWinEditorEquipacion& p = *m_pEditor;
    for (int i = 0; i < 40 && p.JugadorPortero(); ++i)
        p.OnJugadorSiguiente(&p.FlechaSiguiente());
    ASSERT_FALSE(p.JugadorPortero());
    // A new home kit composed and saved: working picture and clean copy.
    p.OnFlechaKit(&p.FlechaKit(5));
    p.OnFlechaKit(&p.FlechaKit(7));
    s_nRespuesta = 2;
    p.OnGrabar(&p.BotonGrabar());
    CGFXSurface leido;
    ASSERT_TRUE(LeerGIF(ruta("a\\ca%04d.gif", t).c_str(), leido, 256, 256));
    ASSERT_NE(leido.GetPaletteEntry(4), cVerde) << "the saved kit is the new one";

    // The kits of another team (the plain red test kit) and the shipped ones are left alone by mode 3.
    const std::string rojo = ruta("a\\ca%04d.gif", editortest::kKitRojo);
    ASSERT_TRUE(ExisteRest(rojo));
    const std::vector<std::string> delEquipo = {
        ruta("a\\ca%04d.gif", t),        ruta("a\\da%04d.gif", t),         ruta("b\\cb%04d.gif", t),
        ruta("b\\db%04d.gif", t),        ruta("ropaport%02d.gif", n),      ruta("dorsalport%02d.gif", n),
        ruta("backup\\a\\ca%04d.gif", t), ruta("backup\\a\\da%04d.gif", t), ruta("backup\\b\\cb%04d.gif", t),
        ruta("backup\\b\\db%04d.gif", t)};
    Pulsar(3, 0);
    for (const std::string& f : delEquipo)
        EXPECT_TRUE(ExisteRest(f)) << "a no deletes nothing: " << f;
    p.OnFlechaKit(&p.FlechaKit(5));  // a change not saved is dropped by the restore's reload
    Pulsar(3, 2);
    EXPECT_EQ(s_aPreguntas.back(), tx_editorequipacion::TX_AVISO_REST1CAMnEQUI);
    for (const std::string& f : delEquipo)
        EXPECT_FALSE(ExisteRest(f)) << f;
    EXPECT_TRUE(ExisteRest(rojo));
    EXPECT_TRUE(ExisteRest(ruta("original\\a\\ca%04d.gif", t)));
    // The kits in the editor are the shipped ones, the selection back at the start, nothing pending;
    // the plain shipped kit is made of none of the templates, and shows none.
    EXPECT_FALSE(p.Kits().Modificada());
    EXPECT_EQ(p.Kits().Plantilla(), -1);
    EXPECT_EQ(p.Equipacion(), 0);
    EXPECT_EQ(p.Kits().Kit(CKitsEditor::kLocal).cuerpo.GetPaletteEntry(4), cVerde);
    EXPECT_EQ(KitDeEquipo(t, 0).sCamiseta, ruta("original\\a\\ca%04d.gif", t));
    // The goalkeepers' kit deleted with the team's is found as shipped, by the editor and by a match.
    for (const SKitFigura& k : {KitDeEquipo(t, 2), KitPortero(t, 0)}) {
        EXPECT_EQ(k.sCamiseta, porteroOriginal.sCamiseta);
        EXPECT_EQ(k.sDorsal, porteroOriginal.sDorsal);
    }

    // The end of a game copies the clean copies back: the team's kit stays the shipped one.
    BorrarCamisetasEditadas();
    RestaurarCamisetas();
    EXPECT_FALSE(ExisteRest(ruta("a\\ca%04d.gif", t)));
    EXPECT_EQ(KitDeEquipo(t, 0).sCamiseta, ruta("original\\a\\ca%04d.gif", t));
    EXPECT_TRUE(ExisteRest(rojo));

    // Mode 4 from a screen without a team: every working kit, goalkeeper kit and clean copy goes,
    // the shipped kits and the other pictures of the folder stay.
    m_pEditor = std::make_unique<KLBWinEditorEquipacion>();
    ASSERT_NE(m_pEditor->Init(m_pVentana, nullptr, 0), 0);
    const std::string cam = RealRest("simuldat/texturas/camisetas/");
    std::ofstream(cam + "a/notas.txt") << "kept";
    auto cuenta = [&](const std::string& carpeta) {
        int c = 0;
        for (const auto& f : fs::directory_iterator(cam + carpeta))
            c += f.is_regular_file() && f.path().extension() == ".gif";
        return c;
    };
    const int originales = cuenta("original/a");
    ASSERT_GT(cuenta("a"), 0);
    ASSERT_GT(cuenta("backup/a"), 0);
    Pulsar(4, 0);
    EXPECT_GT(cuenta("a"), 0);
    Pulsar(4, 2);
    for (const char* carpeta : {"a", "b", "backup/a", "backup/b"})
        EXPECT_EQ(cuenta(carpeta), 0) << carpeta;
    for (const auto& f : fs::directory_iterator(cam))
        EXPECT_EQ(f.path().filename().string().rfind("ropaport", 0), std::string::npos) << f.path();
    EXPECT_EQ(cuenta("original/a"), originales);
    EXPECT_TRUE(fs::exists(cam + "a/notas.txt"));
    EXPECT_EQ(KitDeEquipo(editortest::kKitRojo, 0).sCamiseta, ruta("original\\a\\ca%04d.gif", editortest::kKitRojo));
    EXPECT_EQ(KitDeEquipo(t, 2).sCamiseta, porteroOriginal.sCamiseta);
    EXPECT_EQ(KitPortero(t + 10, 0).sDorsal, porteroOriginal.sDorsal);
}

// A writer whose save is cut short before the rename (as a crash would leave it).
class CEscritorInterrumpido : public CNXWriteBinaryFile {
public:
    void Interrumpir() { MarcarError(); }
};

TEST_F(RestauracionEditor, UnaGrabacionInterrumpidaDejaLegibleElRegistroAnterior)
{
    CJugador* j = m_pOtro->GetJugador(0);
    const std::string original = j->GetNombre();
    fs::create_directories(RealRest("dbdat/editor"));
    j->AsignarNombres("Primero", "Primero Completo");
    ASSERT_TRUE(j->GrabarEditor(false));
    const std::string ruta = RutaJugadorRest(j->m_nId, false);
    {
        CEscritorInterrumpido f;
        ASSERT_TRUE(EmpezarFicheroEditor(f, ruta.c_str(), 20, "Segundo", "Segundo!!"));
        // While the new record is being written the old one is what a load reads.
        CJugador leido;
        leido.m_nId = j->m_nId;
        ASSERT_TRUE(leido.LeerEditor(false));
        EXPECT_STREQ(leido.GetNombre(), "Primero");
        f.Interrumpir();
        EXPECT_FALSE(f.Close());
    }
    CJugador despues;
    despues.m_nId = j->m_nId;
    ASSERT_TRUE(despues.LeerEditor(false));
    EXPECT_STREQ(despues.GetNombre(), "Primero");
    EXPECT_STREQ(despues.GetNombreCompleto(), "Primero Completo");
    // No temporary file is left beside it.
    for (const auto& f : fs::directory_iterator(RealRest("dbdat/editor")))
        EXPECT_EQ(f.path().filename().string().find(".~"), std::string::npos) << f.path();
    j->AsignarNombres(original.c_str(), original.c_str());
}

}  // namespace
