// The sound library's outputs: the interface that plays channels, the null output that only keeps time and records.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tq4/tq4banco.h"

// Gains of the two loudspeakers, 0..1 each (already the product of every volume).
struct STQ4Ganancia {
    float fIzquierda = 0.0f;
    float fDerecha = 0.0f;
};

// What the manager asks of a device. Channels are 0..kTQ4Canales-1. Sounds are
// mono at the bank's rate; `ahora` is the manager's clock in milliseconds.
class CTQ4Salida {
public:
    virtual ~CTQ4Salida() = default;
    virtual bool EsNula() const = 0;
    // Starts the samples on the channel (stopping what it played), at the gain given.
    virtual void Reproducir(int canal, std::shared_ptr<const TQ4Pcm> pcm, bool bucle, STQ4Ganancia g,
                            uint32_t ahora) = 0;
    // Moves the channel's gain to `g` over `ms` milliseconds (0: at once).
    virtual void Rampa(int canal, STQ4Ganancia g, uint32_t ms) = 0;
    virtual void Parar(int canal) = 0;
    virtual bool Sonando(int canal, uint32_t ahora) const = 0;
    // A MIDI decoder is at hand.
    virtual bool TieneMidi() const { return false; }
};

// Plays nothing; a channel counts as playing for its sound's length from its
// start (a looped one until stopped). Every call is recorded.
class CTQ4SalidaNula : public CTQ4Salida {
public:
    enum class ELlamada { Reproducir, Rampa, Parar };
    struct SLlamada {
        ELlamada eTipo;
        int nCanal;
        STQ4Ganancia g;
        uint32_t nMs;        // ramp time; start time for Reproducir
        uint32_t nMuestras;  // samples of a started sound
        bool bBucle;
    };

    bool EsNula() const override { return true; }
    void Reproducir(int canal, std::shared_ptr<const TQ4Pcm> pcm, bool bucle, STQ4Ganancia g,
                    uint32_t ahora) override;
    void Rampa(int canal, STQ4Ganancia g, uint32_t ms) override;
    void Parar(int canal) override;
    bool Sonando(int canal, uint32_t ahora) const override;

    const std::vector<SLlamada>& Llamadas() const { return m_Llamadas; }
    void OlvidarLlamadas() { m_Llamadas.clear(); }

private:
    struct SCanalNulo {
        bool bActivo = false;
        bool bBucle = false;
        uint32_t nInicio = 0;
        uint32_t nDuracionMs = 0;
    };
    SCanalNulo m_Canales[64];
    std::vector<SLlamada> m_Llamadas;
};

// The SDL2_mixer output on a playback device (null name: the default one).
// Null when the device does not open.
std::unique_ptr<CTQ4Salida> TQ4AbrirSalidaSdl(const char* dispositivo);
// Names of SDL's playback devices (initialises SDL's audio when needed).
std::vector<std::string> TQ4DispositivosSdl();
// Opens SDL's playback device `dispositivo` (null: the default one) for a
// probe and keeps it open until TQ4CerrarPruebaSdl.
bool TQ4AbrirPruebaSdl(const char* dispositivo);
void TQ4CerrarPruebaSdl();
