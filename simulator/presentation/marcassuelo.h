// CMarcasSuelo: the marks the players' tackles leave on a wet or muddy pitch: at most ten, the
// eleventh taking the place of the oldest, drawn with the pitch in one of three mark models.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/modelo.h"

class CArchivosSim;
class CGFX3DDevice;

class CMarcasSuelo {
public:
    static constexpr int kMaxMarcas = 10;
    static constexpr int kModelos = 3;

    struct SMarca {
        C3DPoint vPos;
        int nRumbo = 0;         // heading in the engine's angle units (1/65,536 of a turn)
        int nModelo = 0;        // 0..2
        float fEscalaX = 1.0f;
        float fEscalaY = 1.0f;
    };

    CMarcasSuelo() = default;
    ~CMarcasSuelo() { Liberar(); }
    CMarcasSuelo(const CMarcasSuelo&) = delete;
    CMarcasSuelo& operator=(const CMarcasSuelo&) = delete;

    // The three models with their see-through textures, whose names are added to `tomadas` for
    // the unloader; false (no marks, nothing taken) when any is missing.
    bool Cargar(CArchivosSim& f, std::vector<std::string>& tomadas);
    // A mark at a point with a heading (radians); the number of marks after it, 0 when not loaded.
    int Aniadir(const C3DPoint& punto, float rumbo);
    // Draws the marks in use, in entry order.
    void Dibujar(CGFX3DDevice* d);
    // Destroys the models (when loaded).
    void Liberar();

    bool Cargadas() const { return m_bCargadas != 0; }
    int Numero() const { return m_nMarcas; }
    int Siguiente() const { return m_nSiguiente; }
    const SMarca& Marca(int i) const { return m_aMarcas[i]; }
    // The engine's angle units of a heading in radians.
    static int AnguloMotor(float radianes);

private:
    SMarca m_aMarcas[kMaxMarcas];
    CGFX3DModelo m_aModelos[kModelos];
    int m_nMarcas = 0;
    int m_nSiguiente = 0;
    uint8_t m_bCargadas = 0;
};
