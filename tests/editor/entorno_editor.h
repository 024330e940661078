// Fixtures of the team editor tests: one game folder per test program with the small sample world,
// the screens' pictures and the simulator data (meshes, animations, gestures, faces, skins, kit
// shading), plus kits of two test ids in plain colours; and the game started on it for the screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comun/carpeta_juego_mientras.h"
#include "editor/klbwineditorequipacion.h"

class CEquipo;
class CGFXKlbMainWnd;

namespace editortest {

// Team ids whose kits are plain red and plain blue (not teams of the world).
constexpr int kKitRojo = 9101;
constexpr int kKitAzul = 9102;

// The shared game folder, made on first use (removed when the program ends).
const std::string& Carpeta();
// Writes a file of bytes below the shared folder (its folders made).
void EscribirFichero(const std::string& relativa, const std::string& bytes);
// Writes an 8-bit GIF of one colour (palette entry `indice` holding `rgb`) of a size at a program
// path of the game folder (inside a test).
void EscribirGIFLiso(const std::string& ruta, int ancho, int alto, uint32_t rgb, int indice = 5);

// Keeps a copy of the kits' folder (working kits, clean copies, the kits as shipped) and puts it
// back as it was when it goes, for a test that saves or deletes kits.
class CCopiaCamisetas {
public:
    CCopiaCamisetas();
    ~CCopiaCamisetas();
    CCopiaCamisetas(const CCopiaCamisetas&) = delete;
    CCopiaCamisetas& operator=(const CCopiaCamisetas&) = delete;

private:
    std::string m_sCopia;
};

}  // namespace editortest

// The shared folder made the game folder for the test.
class PruebaEditor : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
};

// The game started on the shared folder with its database loaded, as the start menu's editor does.
class PruebaPantallaEditor : public PruebaEditor {
protected:
    void SetUp() override;
    void TearDown() override;
    CGFXKlbMainWnd* m_pVentana = nullptr;
};

// The team editor screen made on the started game, its choice of team and its questions answered by
// stand-ins: the choice gives s_nEquipoElegido, each question is noted in s_aPreguntas and answered
// s_nRespuesta, each message of a failed save noted in s_aAvisos. The editor's override files are the test's own: none before (not even their folder,
// which the editor makes), none left behind.
class PruebaEditorEquipacion : public PruebaPantallaEditor {
protected:
    void SetUp() override;
    void TearDown() override;
    // The team m_pEquipo (the world's first with three players or more) chosen through the team
    // button, as a user chooses it (inside a test).
    void ElegirEquipo();
    static void BorrarEditados();

    static int s_nEquipoElegido;
    static int s_nRespuesta;
    static std::vector<std::string> s_aPreguntas;
    static std::vector<std::string> s_aAvisos;
    std::unique_ptr<KLBWinEditorEquipacion> m_pEditor;
    CEquipo* m_pEquipo = nullptr;
};
