// The full sample world of the benchmarks, written into a game folder or copied from a kept one.
#pragma once
#include <string>

// Puts the full sample world into the game's folder `carpeta`. With KLB_BENCH_MUNDO naming a
// folder, the world is copied from it when it holds one, and kept in it once written otherwise: a
// run under callgrind then goes without the world's making (its photos take most of a run).
bool PonerMundo(const std::string& carpeta);

// The full sample world in a new temporary folder (PonerMundo), made the game folder while it
// lasts; removed when it goes, the game folder set back as it was.
class CMundoBanco {
public:
    explicit CMundoBanco(const char* prefijo);
    ~CMundoBanco();
    CMundoBanco(const CMundoBanco&) = delete;
    CMundoBanco& operator=(const CMundoBanco&) = delete;
    bool Listo() const { return m_bListo; }

private:
    std::string m_sCarpeta;
    std::string m_sAnterior;
    bool m_bListo = false;
};
