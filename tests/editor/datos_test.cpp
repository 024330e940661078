// The team editor's data editing on the small sample world: the attribute rows within their point
// groups (no raise without a point freed in the same group, 99 and 0, the role within 0..17), the
// marks, the save questions and what a save writes (the player's and the team's override files,
// the clean copies written once), names kept free of the link markup.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
#include "editor/vistajugador3d.h"
#include "comun/escritura_fallida.h"
#include "core/ficherodanado.h"
#include "entorno_editor.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"
#include "texts/tx_editorequipacion.h"

namespace {

class DatosEditor : public PruebaEditorEquipacion {
protected:
    void SetUp() override
    {
        PruebaEditorEquipacion::SetUp();
        if (!HasFatalFailure())
            ElegirEquipo();
    }
    static bool Existe(const char* ruta) { return CNXFile::ExisteFichero(ruta); }
    static std::string RutaJugador(uint32_t id, bool copia)
    {
        char b[64];
        return RutaEditorJugador(b, sizeof b, id, copia);
    }
    static std::string RutaEquipo(uint32_t id, bool copia)
    {
        char b[64];
        return RutaEditorEquipo(b, sizeof b, id, copia);
    }
    // The first team of the world with a squad other than the one being edited.
    CEquipo* OtroEquipo() const
    {
        CListaEquipos& l = *CContextoJuego::m_pListaEquipos;
        for (int i = 0; i < l.GetNum(); ++i)
            if (&l.m_aEquipos[i] != m_pEquipo && l.m_aEquipos[i].GetNumJugadores() > 0)
                return &l.m_aEquipos[i];
        return nullptr;
    }
};

TEST_F(DatosEditor, LosPuntosSeQuedanEnSuGrupo)
{
    KLBWinEditorEquipacion& p = *m_pEditor;
    CJugador& j = *p.Jugador();
    // A freshly loaded player cannot raise anything.
    for (int r = 1; r < KLBWinEditorEquipacion::kFilas; ++r)
        EXPECT_FALSE(p.SubirAtributo(r)) << "row " << r;
    EXPECT_EQ(p.JugadoresModificados(), 0);

    j.m_nVelocidad = 50;
    j.m_nCalidad = 40;
    j.m_nPase = 60;
    p.PonerJugador(&j);
    const int media = j.SumaBasicas() / 4;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(p.BajarAtributo(1));  // VE
    EXPECT_STREQ(p.PuntosGrupo(0).GetText(), "3");
    EXPECT_STREQ(p.PuntosGrupo(1).GetText(), "0");
    EXPECT_FALSE(p.SubirAtributo(7)) << "PA is in group 2";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(p.SubirAtributo(4));  // CA
    EXPECT_FALSE(p.SubirAtributo(4)) << "no point left";
    EXPECT_STREQ(p.PuntosGrupo(0).GetText(), "0");
    EXPECT_EQ(j.m_nVelocidad, 47);
    EXPECT_EQ(j.m_nCalidad, 43);
    EXPECT_EQ(j.SumaBasicas() / 4, media);
    EXPECT_EQ(p.Fila(4).m_nValor, 43u);
    EXPECT_EQ(p.JugadoresModificados(), 1);
    EXPECT_EQ(p.Entradas()[0].m_bModificado, 1);

    // The bounds: 99 cannot be raised (a value above it shows as 99 and can be lowered), 0 cannot
    // be lowered, the role stays within 0..17, rows past the last do nothing.
    struct Caso {
        int fila;
        uint8_t valor;
        bool sube, baja;
    } casos[] = {{11, 99, false, true}, {12, 120, false, true}, {13, 0, true, false}, {8, 98, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        uint8_t* campo[16] = {nullptr,       &j.m_nVelocidad, &j.m_nResistencia, &j.m_nAgresividad,
                              &j.m_nCalidad, &j.m_nRegate,    &j.m_nRemate,      &j.m_nPase,
                              &j.m_nTiro,    &j.m_nEntrada,   &j.m_nPortero,     &j.m_nPenaltis,
                              &j.m_nCornerIzq, &j.m_nCornerDer, &j.m_nFaltaIzq,  &j.m_nFaltaDer};
        *campo[c.fila] = c.valor;
        p.PonerJugador(&j);
        // A point of the row's group to spend, freed on another row of the group.
        const int otra = c.fila >= 11 ? (c.fila == 15 ? 14 : 15) : (c.fila == 5 ? 6 : 5);
        *campo[otra] = 50;
        p.PonerJugador(&j);
        ASSERT_TRUE(p.BajarAtributo(otra));
        EXPECT_EQ(p.SubirAtributo(c.fila), c.sube);
        *campo[c.fila] = c.valor;
        p.PonerJugador(&j);
        EXPECT_EQ(p.BajarAtributo(c.fila), c.baja);
        EXPECT_EQ(*campo[c.fila], c.baja ? c.valor - 1 : c.valor);
    }
    j.m_nPosicion = 17;
    EXPECT_FALSE(p.SubirAtributo(0));
    EXPECT_TRUE(p.BajarAtributo(0));
    EXPECT_EQ(j.m_nPosicion, 16);
    j.m_nPosicion = 0;
    EXPECT_FALSE(p.BajarAtributo(0));
    EXPECT_TRUE(p.SubirAtributo(0));
    EXPECT_EQ(j.m_nPosicion, 1);
    EXPECT_FALSE(p.BajarAtributo(16));
    EXPECT_FALSE(p.SubirAtributo(-1));
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(KLBWinEditorEquipacion::GrupoFila(r), r == 0 ? 0 : r <= 4 ? 1 : r <= 10 ? 2 : 3);
}

TEST_F(DatosEditor, UnNombreCambiadoSeGrabaConUnSiYNadaConUnNo)
{
    KLBWinEditorEquipacion& p = *m_pEditor;
    CJugador* primero = p.Jugador();
    const uint32_t id = primero->m_nId;
    const std::string original = primero->GetNombre();
    // The clean copies of the team and of the players shown, written once.
    EXPECT_TRUE(Existe(RutaEquipo(m_pEquipo->m_nId, true).c_str()));
    EXPECT_TRUE(Existe(RutaJugador(id, true).c_str()));
    EXPECT_FALSE(Existe(RutaJugador(m_pEquipo->GetJugador(1)->m_nId, true).c_str()));

    p.CampoJugador().SetText("Nuevo <b>Nombre|7");
    p.OnJugadorSiguiente(&p.FlechaSiguiente());
    EXPECT_TRUE(Existe(RutaJugador(m_pEquipo->GetJugador(1)->m_nId, true).c_str()));
    ASSERT_EQ(p.Entradas()[0].m_bModificado, 1) << "leaving him keeps his new name";
    EXPECT_STREQ(p.Entradas()[0].m_szNombre, "Nuevo <b>Nombre|7");

    // "No": nothing written, nothing renamed.
    s_nRespuesta = 0;
    p.OnGrabar(&p.BotonGrabar());
    ASSERT_EQ(s_aPreguntas.size(), 1u);
    EXPECT_FALSE(Existe(RutaJugador(id, false).c_str()));
    EXPECT_EQ(original, primero->GetNombre());
    // "Yes": his edited file, his name as both names, without the markup's characters.
    s_nRespuesta = 2;
    p.OnGrabar(&p.BotonGrabar());
    ASSERT_EQ(s_aPreguntas.size(), 2u);
    EXPECT_TRUE(Existe(RutaJugador(id, false).c_str()));
    EXPECT_STREQ(primero->GetNombre(), "Nuevo bNombre7");
    EXPECT_STREQ(primero->GetNombreCompleto(), "Nuevo bNombre7");
    EXPECT_EQ(p.Entradas()[0].m_bModificado, 0);
    CJugador leido;
    leido.m_nId = id;
    ASSERT_TRUE(leido.LeerEditor(false));
    EXPECT_STREQ(leido.GetNombre(), "Nuevo bNombre7");
    // The clean copy keeps the name he had when first shown.
    CJugador limpio;
    limpio.m_nId = id;
    ASSERT_TRUE(limpio.LeerEditor(true));
    EXPECT_EQ(original, limpio.GetNombre());
    // Nothing pending: no question.
    p.OnGrabar(&p.BotonGrabar());
    EXPECT_EQ(s_aPreguntas.size(), 2u);
}

// A save whose files cannot be written (the editor's folder closed to the game, the disk full) names
// the first file not written and why, writes nothing over what was saved and keeps every change
// pending: leaving or choosing another team then stays with the changes (asked again), and once
// the folder takes them the same save writes them.
TEST_F(DatosEditor, UnaGrabacionQueNoSeEscribeLoDiceYLosCambiosSiguenPendientes)
{
    KLBWinEditorEquipacion& p = *m_pEditor;
    const uint32_t idJugador = p.Jugador()->m_nId;
    const std::string rutaJugador = RutaJugador(idJugador, false), rutaEquipo = RutaEquipo(m_pEquipo->m_nId, false);
    const std::string carpeta = editortest::Carpeta() + "/dbdat/editor";
    ASSERT_TRUE(std::filesystem::is_directory(carpeta)) << "the clean copies were written there";
    p.CampoJugador().SetText("Nombre Pendiente");
    p.OnJugadorSiguiente(&p.FlechaSiguiente());
    p.CampoEquipo().SetText("Club Pendiente");
    char cerrada[256];
    std::snprintf(cerrada, sizeof cerrada, tx_gfxklbmainwnd::TEXTO_NO_GRABADO_CARPETA, "dbdat/editor");
    const auto kCasos = escritura_fallida::CarpetaCerradaYDiscoLleno(carpeta, editortest::Carpeta(), 8, cerrada,
                                                                     tx_gfxklbmainwnd::TEXTO_NO_GRABADO_LLENO);
    s_nRespuesta = 2;
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        s_aAvisos.clear();
        ASSERT_TRUE(c.Fallar([&] { p.OnGrabar(&p.BotonGrabar()); }));
        ASSERT_EQ(s_aAvisos.size(), 1u);
        EXPECT_NE(s_aAvisos[0].find(RutaParaUsuario(rutaJugador.c_str())), std::string::npos) << s_aAvisos[0];
        EXPECT_NE(s_aAvisos[0].find(c.motivo), std::string::npos) << s_aAvisos[0];
        EXPECT_FALSE(Existe(rutaJugador.c_str()));
        EXPECT_FALSE(Existe(rutaEquipo.c_str()));
        EXPECT_TRUE(p.HayCambios());
        EXPECT_EQ(p.Entradas()[0].m_bModificado, 1);
        EXPECT_EQ(p.NombresModificados(), 1);
        // Leaving, or another team, asks and fails the same way, and stays.
        const size_t preguntas = s_aPreguntas.size();
        ASSERT_TRUE(c.Fallar([&] { p.OnSalir(nullptr); }));
        EXPECT_EQ(s_aPreguntas.size(), preguntas + 1);
        EXPECT_EQ(s_aAvisos.size(), 2u);
        EXPECT_TRUE(p.HayCambios()) << "nothing dropped on leaving";
        CEquipo* otro = OtroEquipo();
        ASSERT_NE(otro, nullptr);
        s_nEquipoElegido = static_cast<int>(otro->m_nId);
        ASSERT_TRUE(c.Fallar([&] { p.OnElegirEquipo(&p.BotonEquipo()); }));
        EXPECT_EQ(s_aAvisos.size(), 3u);
        EXPECT_EQ(p.Equipo(), m_pEquipo) << "the team with its changes stays";
        EXPECT_EQ(p.Entradas()[0].m_bModificado, 1);
    }
    s_aAvisos.clear();
    p.OnGrabar(&p.BotonGrabar());
    EXPECT_TRUE(s_aAvisos.empty()) << s_aAvisos[0];
    EXPECT_FALSE(p.HayCambios());
    CJugador leido;
    leido.m_nId = idJugador;
    ASSERT_TRUE(leido.LeerEditor(false));
    EXPECT_STREQ(leido.GetNombre(), "Nombre Pendiente");
    CEquipo equipo;
    equipo.m_nId = m_pEquipo->m_nId;
    ASSERT_TRUE(equipo.LeerEditor(false));
    EXPECT_STREQ(equipo.GetNombreCorto(), "Club Pendiente");
}

TEST_F(DatosEditor, ElNombreDelEquipoYElEstadioEnUnFicheroYLaPreguntaAlSalirYAlCambiarDeEquipo)
{
    KLBWinEditorEquipacion& p = *m_pEditor;
    const uint32_t id = m_pEquipo->m_nId;
    p.CampoEquipo().SetText("Club>Nuevo");
    p.CampoEstadio().SetText("Campo Nuevo");
    s_nRespuesta = 2;
    p.OnGrabar(&p.BotonGrabar());
    ASSERT_EQ(s_aPreguntas.size(), 1u);
    EXPECT_TRUE(Existe(RutaEquipo(id, false).c_str()));
    EXPECT_STREQ(m_pEquipo->GetNombreCorto(), "ClubNuevo");
    EXPECT_STREQ(m_pEquipo->GetNombreEstadio(), "Campo Nuevo");
    EXPECT_EQ(p.NombresModificados(), 0);
    CEquipo leido;
    leido.m_nId = static_cast<uint16_t>(id);
    ASSERT_TRUE(leido.LeerEditor(false));
    EXPECT_STREQ(leido.GetNombreCorto(), "ClubNuevo");

    // Another team with a pending change asks first; "no" drops the old team's entries.
    ASSERT_TRUE(p.BajarAtributo(2));
    CEquipo* otro = OtroEquipo();
    ASSERT_NE(otro, nullptr);
    s_nRespuesta = 0;
    s_nEquipoElegido = static_cast<int>(otro->m_nId);
    p.OnElegirEquipo(&p.BotonEquipo());
    ASSERT_EQ(s_aPreguntas.size(), 2u);
    EXPECT_EQ(p.Equipo(), otro);
    EXPECT_FALSE(Existe(RutaJugador(m_pEquipo->GetJugador(0)->m_nId, false).c_str()));
    for (const CEntradaEditorJugador& e : p.Entradas())
        EXPECT_EQ(e.m_bModificado, 0);
    // Leaving with a change asks; leaving without one does not; both end with 900.
    ASSERT_TRUE(p.BajarAtributo(3));
    s_nRespuesta = 2;
    p.OnSalir(nullptr);
    EXPECT_EQ(s_aPreguntas.size(), 3u);
    EXPECT_TRUE(Existe(RutaJugador(otro->GetJugador(0)->m_nId, false).c_str()));
    p.OnSalir(nullptr);
    EXPECT_EQ(s_aPreguntas.size(), 3u);
}

// A club's full name (a friendly's set-up and the standings show it) and its short one (the editor's
// field) differ: a rename saved reaches both, in the club and in its file as the next game reads it;
// a save of the stadium alone leaves both names as they were.
TEST_F(DatosEditor, UnClubRenombradoLlevaElNombreGrabadoEnSusDosNombres)
{
    KLBWinEditorEquipacion& p = *m_pEditor;
    const uint32_t id = m_pEquipo->m_nId;
    struct SCaso {
        const char* equipo;  // typed in the team field (null: left as shown)
        const char* estadio;
        const char* completo;
        const char* corto;
    };
    for (const SCaso& c : {SCaso{nullptr, "Campo Otro", "Club Deportivo Viejo", "Viejo"},
                           SCaso{"Caslejo FC", nullptr, "Caslejo FC", "Caslejo FC"}}) {
        SCOPED_TRACE(c.completo);
        m_pEquipo->AsignarNombres("Club Deportivo Viejo", "Viejo");
        p.CargarEquipo(id);
        ASSERT_STREQ(p.CampoEquipo().GetText(), "Viejo");
        if (c.equipo)
            p.CampoEquipo().SetText(c.equipo);
        if (c.estadio)
            p.CampoEstadio().SetText(c.estadio);
        s_nRespuesta = 2;
        p.OnGrabar(&p.BotonGrabar());
        EXPECT_STREQ(m_pEquipo->GetNombre(), c.completo);
        EXPECT_STREQ(m_pEquipo->GetNombreCorto(), c.corto);
        CEquipo leido;
        leido.m_nId = static_cast<uint16_t>(id);
        ASSERT_TRUE(leido.LeerEditor(false));
        EXPECT_STREQ(leido.GetNombre(), c.completo);
        EXPECT_STREQ(leido.GetNombreCorto(), c.corto);
    }
}

}  // namespace

TEST_F(DatosEditor, LasFlechasDelKitComponenYGrabarEscribeElKitYSuCopiaLimpia)
{
    KLBWinEditorEquipacion& p = *m_pEditor;
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(p.FlechaKit(i).IsEnabled()) << i;
    // An outfield player shows the home kit.
    for (int i = 0; i < 40 && p.JugadorPortero(); ++i)
        p.OnJugadorSiguiente(&p.FlechaSiguiente());
    ASSERT_FALSE(p.JugadorPortero());
    // The team's kit pictures are put back as they were at the end.
    char ca[64];
    std::snprintf(ca, sizeof ca, "%04u.gif", m_pEquipo->m_nId);
    const std::string cam = editortest::Carpeta() + "/simuldat/texturas/camisetas/";
    const std::vector<std::string> ficheros = {cam + "a/ca" + ca, cam + "a/da" + ca, cam + "backup/a/ca" + ca,
                                               cam + "backup/a/da" + ca};
    std::vector<std::string> antes;
    for (const std::string& f : ficheros) {
        std::ifstream e(f, std::ios::binary);
        antes.push_back(e ? std::string(std::istreambuf_iterator<char>(e), {}) : std::string("\x01"));
    }
    struct SRestaurar {
        const std::vector<std::string>& f;
        const std::vector<std::string>& b;
        ~SRestaurar()
        {
            for (size_t i = 0; i < f.size(); ++i)
                if (b[i] == "\x01")
                    std::filesystem::remove(f[i]);
                else
                    std::ofstream(f[i], std::ios::binary) << b[i];
        }
    } restaurar{ficheros, antes};

    auto clic = [&](uint32_t id) { p.OnFlechaKit(&p.FlechaKit(static_cast<int>(id - 507))); };
    clic(512);  // template 2
    EXPECT_EQ(p.Kits().Plantilla(), 1);
    EXPECT_NE(std::string(p.CaptionPlantilla().GetText()).find("-2"), std::string::npos);
    clic(514);  // the shirt's first colour one forward
    const int color = p.Kits().ColorRanura(0);
    const uint8_t* rgb = CKitsEditor::kColores[color];
    EXPECT_EQ(p.Barra(0).GetColorBG(), CColor(rgb[0], rgb[1], rgb[2]));
    EXPECT_TRUE(p.HayCambios());
    // The preview's temporary picture is the kit on show.
    CGFXSurface temporal;
    ASSERT_TRUE(LeerGIF(CVistaJugador3D::kTemporal, temporal, 256, 256));
    EXPECT_EQ(temporal.GetPaletteEntry(4), CColor(rgb[0], rgb[1], rgb[2]));
    // Away and back: the caption follows.
    clic(507);
    EXPECT_EQ(p.Equipacion(), 1);
    EXPECT_STREQ(p.CaptionKit().GetText(), tx_editorequipacion::TX_EQUIPAB[1]);
    clic(508);
    EXPECT_EQ(p.Equipacion(), 0);

    // "No" writes nothing; "yes" writes the home kit and its clean copy.
    s_nRespuesta = 0;
    p.OnGrabar(&p.BotonGrabar());
    for (size_t i = 0; i < ficheros.size(); ++i) {
        std::ifstream e(ficheros[i], std::ios::binary);
        EXPECT_EQ(e ? std::string(std::istreambuf_iterator<char>(e), {}) : std::string("\x01"), antes[i]) << ficheros[i];
    }
    CGFXSurface leido;
    const std::string rutaCa = std::string("simuldat\\texturas\\camisetas\\a\\ca") + ca;
    s_nRespuesta = 2;
    p.OnGrabar(&p.BotonGrabar());
    for (const std::string& ruta : {rutaCa, std::string("simuldat\\texturas\\camisetas\\backup\\a\\ca") + ca}) {
        ASSERT_TRUE(LeerGIF(ruta.c_str(), leido, 256, 256)) << ruta;
        EXPECT_EQ(leido.GetPaletteEntry(4), CColor(rgb[0], rgb[1], rgb[2])) << ruta;
        EXPECT_EQ(leido.GetPixel(100, 120), static_cast<uint32_t>(p.Kits().Kit(CKitsEditor::kLocal).cuerpo.GetPixel(100, 120)));
    }
    EXPECT_FALSE(p.HayCambios());
    // The team loaded again shows the template the saved kit is made of, part by part: the shirt's
    // second, the shorts and socks still the first.
    p.CargarEquipo(m_pEquipo->m_nId);
    for (int i = 0; i < 40 && p.JugadorPortero(); ++i)
        p.OnJugadorSiguiente(&p.FlechaSiguiente());
    const std::string tipo = tx_editorequipacion::TX_PATRONEQUIP[0];
    for (const char* numero : {"-2", "-1", "-1"}) {
        SCOPED_TRACE(p.Kits().Parte());
        EXPECT_EQ(std::string(p.CaptionPlantilla().GetText()), tipo + numero);
        clic(510);  // the next part
    }
}
