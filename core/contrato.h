// CContrato: a player's contract, held inside the player record. The club
// model builds, renews and describes contracts; the player record only holds
// the terms.
#pragma once
#include <cstdint>

struct CContrato {
    static constexpr uint8_t kClausulaFijada = 0x20;  // flags bit 5: release clause fixed

    uint16_t m_nEquipo = 0;           // team that owns the contract; 0 none
    float m_fClausula = 0.0f;         // release clause, pesetas
    float m_fSueldo = 0.0f;           // yearly salary, pesetas
    float m_fPrimaGol = 0.0f;         // bonus per goal, pesetas
    float m_fPrimaCopa1 = 0.0f;       // first cup bonus, pesetas
    float m_fPrimaCopa2 = 0.0f;       // second cup bonus, pesetas
    uint8_t m_nAnos = 0;              // years
    uint8_t m_nAnosRestantes = 0;     // years left
    uint8_t m_nPartidosRenovacion = 0;  // league matches after which it is extended; 0 none
    uint8_t m_nContadorRenovacion = 0;  // league matches counted towards that
    uint8_t m_nGolesTemporada = 0;    // goals of the season
    uint8_t m_nContadorTemporada1 = 0;  // season counters cleared at each season change
    uint8_t m_nContadorTemporada2 = 0;
    uint8_t m_nFlags = 0;             // bit 5: release clause fixed

    void Limpiar() { *this = CContrato(); }

    // A fresh contract for a player with a club (contrato.cpp): its length by
    // age (one draw below 100), the clauses by rating (`codigo` is the
    // player's position + 1; 9 is the centre forward's goal bonus), the
    // release clause and the yearly wage by the club's level (a pool team
    // of id 9900 or more takes the level of the rating).
    void Crear(uint32_t equipo, int nivel, int pais, int media, int edad, int codigo);
    // "n años con una ficha anual de ..." and, with a fixed clause, the
    // release clause, into a 256-byte buffer; returns the buffer.
    char* Texto(char* buffer) const;
};

// Contracts made in these countries (12 and 22) carry a release clause.
bool PaisConClausula(int pais);
// Yearly wage and release clause of a new contract, pesetas: by the club's
// level (capped at 9), the player's four-skill mean and his age.
float CalcularSalarioAnual(int nivel, int media, int edad);
float CalcularClausulaRescision(int nivel, int media, int edad);
