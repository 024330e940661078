// CEstadioSim: the stadium around the pitch (one model of the club's own, or the generic one built
// from numbered pieces); CPublicoSim: its crowd textures swapped row by row while the crowd
// celebrates; ComponerVallas: the two hoarding textures composed from the sold boards.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/3d/mapa.h"

class CGFX3DTexture;
class CGFXPalette;
struct CDatosPartido;

// The modular block of the match set-up: piece counts of the five stand slots (corners, north end,
// south end, east side, west side) and the crowd level of each slot's three tiers.
struct SBloqueModularSim {
    enum : int { kEsquinas = 0, kNorte = 1, kSur = 2, kEste = 3, kOeste = 4 };
    int32_t anPiezas[5] = {};
    uint8_t aNiveles[3][5] = {};
    // The block of a match set-up's stadium.
    static SBloqueModularSim De(const CDatosPartido& datos);
};

class CPublicoSim {
public:
    static constexpr int kFilas = 5;
    static constexpr int kPeriodo = 250;  // milliseconds a row shows while celebrating
    // The crowd pictures mark the clothes of the two clubs' supporters by two colours, pure and
    // shaded towards black (0xRRGGBB, as the pictures' colour cube keeps them): magenta for the home
    // club, cyan for the away club. The match paints them in the clubs' shirt colours, shaded alike.
    static constexpr uint32_t kMarcaLocal = 0xFF00FF;
    static constexpr uint32_t kMarcaVisitante = 0x00FFFF;
    // Until the clubs' colours are given: a red home side, a blue away side.
    static constexpr uint32_t kColorLocalSinDato = 0xC02020;
    static constexpr uint32_t kColorVisitanteSinDato = 0x2040B0;
    // The side a crowd pixel marks (0 home, 1 away, -1 none) and its shade (255 the pure mark).
    static int LadoDeMarca(uint32_t argb, int& nivel);

    CPublicoSim() = default;
    ~CPublicoSim() { Liberar(); }
    CPublicoSim(const CPublicoSim&) = delete;
    CPublicoSim& operator=(const CPublicoSim&) = delete;

    void Configurar(const char* carpeta, const SBloqueModularSim* bloque, int conjunto, uint8_t animando = 0,
                    int periodo = kPeriodo, int limite = 0);
    // Registers the crowd textures a model uses (names not yet registered) and takes their frames.
    void RegistrarTexturas(Bsp_Map* modelo);
    // Starts the celebration for at most `limite` ms.
    void Animar(int limite);
    void Parar() { m_bAnimando = 0; }
    // One frame of `ms` milliseconds.
    void Paso(int ms);
    // Puts every registered texture on a row (above 4: row 0).
    void PonerFotograma(int fila);
    // Releases the frames and forgets the entries.
    void Liberar();
    // Paints the supporters' marked clothes in the home and away clubs' colours (0xRRGGBB), in every
    // crowd picture taken (the frames and the models' own pictures of the entries) and in those
    // taken later; it may be given again.
    void PonerColores(uint32_t local, uint32_t visitante);
    uint32_t ColorLado(int lado) const { return m_aColores[lado == 1 ? 1 : 0]; }

    struct SEntrada {
        Bsp_Map* pModelo = nullptr;
        char szNombre[128] = {};
        char cLetra = 0;  // crowd letter of the frames (0: the name's own first letter)
    };
    int NumEntradas() const { return static_cast<int>(m_aEntradas.size()); }
    const SEntrada& Entrada(int i) const { return m_aEntradas[static_cast<std::size_t>(i)]; }
    // The frame of entry i on a row (null when it could not be loaded).
    CGFX3DTexture* Fotograma(int fila, int i) const;

    uint8_t m_bHabilitado = 0;
    uint8_t m_bAnimando = 0;
    uint8_t m_bModular = 0;
    char m_szCarpeta[256] = {};
    int m_nConjunto = 1;    // crowd set 1..3 (0: never celebrates)
    int m_nFila = -1;       // current row, -1 none
    int m_nPeriodo = kPeriodo;
    int m_nLimite = 0;      // ms, 0 none
    int m_nTranscurrido = 0;
    const SBloqueModularSim* m_pBloque = nullptr;

private:
    void Registrar(Bsp_Map* modelo, const char* nombre, char letra);
    void CargarFotogramas(int desde);
    // Notes the marked pixels of a crowd picture (once a picture) and paints them.
    void TomarMarcas(CGFX3DTexture* textura);
    void PintarMarcas(std::size_t i);
    std::vector<SEntrada> m_aEntradas;
    std::vector<CGFX3DTexture*> m_aFilas[kFilas];
    struct SMarcas {
        std::string sNombre;           // the picture's name in the texture list (found again to paint)
        std::vector<uint32_t> aPixel;  // index, shade in bits 24..31 and the side in bit 23
    };
    std::vector<SMarcas> m_aMarcas;
    uint32_t m_aColores[2] = {kColorLocalSinDato, kColorVisitanteSinDato};
};

class CEstadioSim : public CGFX_BspModelo {
public:
    CEstadioSim() = default;
    ~CEstadioSim() override;
    CEstadioSim(const CEstadioSim&) = delete;
    CEstadioSim& operator=(const CEstadioSim&) = delete;

    // The club's own stadium: one model. Always false: callers ask Creado().
    bool CargarEstadio(const char* ruta, const char* carpetaPublico, int conjunto, uint8_t sinPublico);
    // The generic stadium from its outer model and the piece groups of the block; the result is
    // whether the outer model and every group loaded.
    bool CargarModular(const char* carpetaBase, const char* carpetaPublico, const SBloqueModularSim* bloque,
                       int conjunto, uint8_t noche, uint8_t sinPublico);
    bool Creado() const { return m_bCreado != 0; }
    bool Modular() const { return m_bModular != 0; }
    // Destroys the models and the crowd frames (the pieces stay allocated until destruction).
    void Liberar();
    // Draws the main model and, when modular, every piece: all their solid parts, then the
    // background `fondo` (the sky) behind them when there is one, then their blended polygons.
    void Dibujar(const C3DPoint& camara, const Bsp_Map* fondo = nullptr);
    // Fits the main model's and, when modular, every piece's textures to part of a palette (an
    // 8-bit display).
    void AjustarEnPaleta(const CGFXPalette& paleta, int primero, int cuenta);
    // The ball against the stadium: the main model, then the pieces in order, up to the first hit.
    bool Choca(C3DPoint& pos, float radio, C3DPoint& vel, float rebote) const;

    int NumPiezas() const { return static_cast<int>(m_aPiezas.size()); }
    const CGFX_BspModelo& Pieza(int i) const { return *m_aPiezas[static_cast<std::size_t>(i)]; }
    CGFX_BspModelo& Pieza(int i) { return *m_aPiezas[static_cast<std::size_t>(i)]; }
    // The files tried for pieces, in order (for the loading screen's log and for tests).
    const std::vector<std::string>& FicherosPiezas() const { return m_aFicheros; }

    CPublicoSim m_Publico;
    uint8_t m_bSinPublico = 0;

private:
    bool CargarGrupo(const std::string& carpeta, int grupo, int cuenta, bool noche);
    bool CargarPiezas(const std::string& carpeta, const char* nombre, int cuenta, bool noche);
    bool AniadirPieza(const std::string& ruta);

    uint8_t m_bCreado = 0;
    uint8_t m_bModular = 0;
    std::vector<std::unique_ptr<CGFX_BspModelo>> m_aPiezas;
    std::vector<std::string> m_aFicheros;
    std::vector<const Bsp_Map*> m_aMapasDibujo;  // the pieces and the outer model, as drawn
};

// The position of a model's reference point of a type and number; (0, 0, 0) when it has none.
void PuntoReferenciaBsp(const Bsp_Map& modelo, C3DPoint& punto, int tipo, int numero);

// Composes "vallasNN.gif" (01 and 02) from "<folder>\vallas.gif" and the 32 board bytes: the 16
// cells of each come from the picture's cells of the boards named by the bytes. A texture the
// list does not hold is not composed. The result is the last composition's.
bool ComponerVallas(const char* carpeta, const uint8_t* bytes);
