// CEvaluacionManager: the board's running marks of a club's management on
// fifteen criteria, each the mean of the marks (0..255) received since its
// last restart, and their weighted total 0..100 that the board screen shows.
//
// Stream form: the 15 values (u8 each), then the 15 counts (u8 each).
#pragma once
#include <cstdint>

class CNXInputStream;
class CNXOutputStream;

class CEvaluacionManager {
public:
    static constexpr int kNumCriterios = 15;
    // Weights of the criteria in the total (they sum to 100).
    static constexpr uint8_t kPesos[kNumCriterios] = {27, 12, 8, 6, 1, 7, 1, 6, 2, 5, 1, 12, 2, 2, 8};

    uint8_t m_aValor[kNumCriterios];   // current mark of each criterion, 0..255
    uint8_t m_aCuenta[kNumCriterios];  // marks received since the last restart (255 restarts at 0)

    CEvaluacionManager() { Reiniciar(); }

    // Every value and count 0, except criterion 10, whose value and count are 1.
    void Reiniciar();
    // Adds a mark: the value becomes the mean of the marks since the restart
    // (integer division); a count of 255 restarts at 0 first. A criterion
    // outside 0..14 is ignored. Returns 0.
    int Acumular(int criterio, uint8_t nota);
    // The criterion's weighted contribution value x weight / 255; 0 outside 0..14.
    uint8_t Valor(int criterio) const;
    // Sum of the fifteen contributions, 100 when above 99.
    uint8_t Total() const;
    // The current mark of a criterion (0 outside 0..14).
    uint32_t GetMedia(int criterio) const;

    // False on a short read (what was read stays). Writing throws the
    // stream's integer on a short write.
    bool Leer(CNXInputStream& f);
    void Escribir(CNXOutputStream& f) const;
};
