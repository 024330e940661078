// CCapaPublico: one layer of the crowd of a watched match. Two, four or six layers stand around the
// pitch, each of the home supporters, the away supporters or both; every update of the match sound
// a layer chooses the mood it wants from the play (a goal, a foul, a lost attack, a loose ball),
// changes mood by priorities and timings, and plays the mood's murmur, chant, whistles or applause
// in 3D on two pairs of channels that cross-fade.
#pragma once
#include <cstdint>

#include "platform/tq4/tq4.h"

class CSonidoPartido;

class CCapaPublico {
public:
    static constexpr int kNumEstados = 26;
    struct SFilaEstado {
        int nEspera, nFundido, nMantener, nLimite;  // seconds
        int nPrioridad;                             // a lower value wins
    };
    static const SFilaEstado kEstados[kNumEstados];

    CCapaPublico() = default;
    bool Iniciar(CSonidoPartido& s);
    void Terminar();
    void PonerPosicion(float x, float altura, float y);
    void Actualizar(CSonidoPartido& s);

    uint8_t m_bActiva = 0;
    uint32_t m_nEquipos[2] = {};
    float m_vPosicion[3] = {};  // (x, height, y), the library's order
    uint32_t m_nSinUso[6] = {};
    int32_t m_nLado = 0;  // 0 both sides' supporters, 1 side 0's, 2 side 1's
    uint32_t m_nEquipoCanto = 0;
    uint32_t m_nCanalActual = static_cast<uint32_t>(-1), m_nCanalSegundo = static_cast<uint32_t>(-1);
    uint32_t m_nCanales[4] = {static_cast<uint32_t>(-1), static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                              static_cast<uint32_t>(-1)};
    int32_t m_nPar = 0;
    uint32_t m_nVolumenObjetivo = 0;
    TSoundSource m_Muestra;
    uint8_t m_bBucle = 0, m_bFundido = 0;
    int32_t m_nDuracionA = 0, m_nDuracionB = 0, m_nDuracionC = 0, m_nDuracionD = 0;
    int32_t m_nPrioridad = 0;
    int32_t m_nInicio = 0, m_nAhora = 0;
    int32_t m_nEstado = 0, m_nDeseado = 0, m_nTiempoDeseado = 0;
    uint32_t m_nBorrado = 0;
    int32_t m_nCantos = 0;
    uint8_t m_nValorBloque35 = 0;
    int32_t m_nUltimoPoseedor = 0;

private:
    // The sample of a mood just begun.
    struct SEleccion {
        TSoundSource fuente;
        int nVolumen = 100;
        bool bBucle = false;
        bool bFundido = false;
    };
    bool Concierne(int x) const { return x != 0 && (x == m_nLado || m_nLado == 0); }
    bool EnContra(int x) const { return x != 0 && x != m_nLado; }
    int EstadoDeseado(CSonidoPartido& s, uint32_t& equipo, bool& sinCambio);
    void PonerFilaEstado(int estado);
    bool ElegirMuestra(CSonidoPartido& s, int estado, SEleccion& e);
    void Reproducir(CTQ4SoundManager& m, uint32_t canal, bool segundo);
    bool Silencioso(CTQ4SoundManager& m, uint32_t canal) const;
    int Volumen(CTQ4SoundManager& m, uint32_t canal) const;
    void Limpiar();
    void RuidoSuelto(CTQ4SoundManager& m, int id, float k);
    void Tocar(CTQ4SoundManager& m, int estado, float k, CSonidoPartido& s);
};
