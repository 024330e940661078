// The match's on-screen texts, held as text until the drawing exists: the scoreboard with its
// scorer lines, the incident banner "j" and the replay strip.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CMarcadorPartido {
public:
    void AniadirGoleadorLocal(const char* texto) { m_aLocal.emplace_back(texto ? texto : ""); }
    void AniadirGoleadorVisitante(const char* texto) { m_aVisitante.emplace_back(texto ? texto : ""); }
    void Limpiar();

    std::vector<std::string> m_aLocal;
    std::vector<std::string> m_aVisitante;
    uint8_t m_bVisible = 0;
    uint8_t m_bMarcaGol = 0;     // an own goal was scored
    uint8_t m_bTanda = 0;        // a shoot-out kick went in
};

// The scoreboard of the running match, made when missing.
CMarcadorPartido& ObtenerMarcador();
void LimpiarTextosMarcador();

// The incident banner: two lines shown for a time.
class CListaJugadoresHUD {
public:
    void PonerAreaTextura(float a, float b, float c, float d);
    void PonerTextos(const char* linea1, const char* linea2);
    void Mostrar(int ms) { m_nMs = ms; }

    float m_afArea[4] = {};
    std::string m_sLinea1, m_sLinea2;
    int m_nMs = 0;  // milliseconds it stays shown
};

// The replay strip: the replay's length and position, as numbers.
class CTiraRepeticion {
public:
    void PonerTotal(int n) { m_nTotal = n; }
    void PonerPosicion(int n) { m_nPosicion = n; }
    int m_nTotal = 0;
    int m_nPosicion = 0;
};
