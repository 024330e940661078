// The drawn scoreboard "g" along the bottom of the screen: the three-piece strip, the crests, the
// team names, the score and a box of scorers above each end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/menuspartido.h"

class CSimulador;

class CMarcador3D : public CGFX3DMenu {
public:
    explicit CMarcador3D(CSimulador* sim);
    ~CMarcador3D() override;
    // (Re)builds the strip, the crests and the names.
    void Preparar();
    void Destroy() override;
    void Dibuja(CGFX3DDevice& d) override;
    // The rows at the bottom of the device's picture that the strip, drawn now, covers wholly
    // (0 when it is hidden, not drawn at that width or not opaque across the picture).
    int FilasTapadas(CGFX3DDevice& d) const;
    // What the board, drawn now on the device's picture, covers: its strip (from its top row to the
    // bottom) and the scorer boxes shown above it; none when it is hidden or not drawn at that width.
    std::vector<SCajaPartido> Cajas(CGFX3DDevice& d) const;
    // A scorer line for the home or away box (a line break before every line after the first; a
    // penalty mark " p" on the line after m_bMarcaPenalti is set, which it clears).
    void AniadirGoleadorLocal(const char* texto);
    void AniadirGoleadorVisitante(const char* texto);

    uint8_t m_bGoleadoresLocal = 0, m_bGoleadoresVisitante = 0;
    uint8_t m_bMarcaPenalti = 0;
    CMenuTexto m_CajaLocal{" "}, m_CajaVisitante{" "};
    std::string m_sLineaLocal, m_sLineaVisitante;
    CGFX3DMenuOption m_aTextos[4];  // home name, away name, home score, away score

private:
    void AniadirGoleador(std::string& linea, CMenuTexto& caja, uint8_t& marca, const char* texto);
    CSimulador* m_pSim;
    CGFX3DSprite m_aTira[3], m_aEscudos[2];
    // This build of the board among every board's (each Destroy takes a new one): in the key of
    // the rows the device keeps, as new crests may come at the addresses of old ones.
    unsigned m_nSerie = 0;
};

// The crest file of a team: "DBDat\MiniEsc\EQ98" and the last four characters of "000" followed
// by the identifier, ".BMP"; the generic crest when that file does not exist.
std::string FicheroEscudoMarcador(uint16_t equipo);
// The name a scoreboard short of room gives a club: its short name in the game's world (the club of
// that id in the loaded team list), else `nombre` as the match has it.
std::string NombreCortoMarcador(uint16_t equipo, const char* nombre);
// A club's name for a line `ancho` pixels wide in the boards' face: its whole name where it fits,
// else NombreCortoMarcador.
std::string NombreQueCabeMarcador(uint16_t equipo, const char* nombre, int ancho);
// The width the drawn board leaves each club's name in its 640-pixel layout.
constexpr int kAnchoNombreMarcador3D = 150;
// Joins scorer lines with line breaks.
std::string LineaGoleadores(const std::vector<std::string>& lineas);
// The board "g" of the match, made when missing (none in presentation mode 2).
CMarcador3D* ObtenerMarcador3D(CSimulador& sim);
// The rows at the bottom of the picture that the match's board covers now (0 without a board shown):
// what stands at the bottom of the picture keeps clear of them.
int FilasTapadasMarcador3D(CGFX3DDevice& d);
