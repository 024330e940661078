// The team choice over the network: each listed team is asked about (free or taken) and a chosen
// team is claimed from the server, with the answers read as exactly 12-byte messages. Every wait has
// a time limit and ends when the session is lost. No screen of the program opens it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CNet;

class CEleccionEquipoRed {
public:
    static constexpr uint32_t kRepeticionPreguntaMs = 500;
    static constexpr uint32_t kEsperaPreguntaMs = 5000;    // per team
    static constexpr uint32_t kRepeticionReclamoMs = 10000;
    static constexpr int kMaxReclamos = 5;
    static constexpr uint32_t kMaxBytesMensaje = 1u << 16;  // a larger message ends the waits

    enum EResultado { kSinRespuesta, kConcedido, kDenegado, kPerdida };

    // `red` is not owned; the clock (milliseconds) and the pause between polls are the platform's
    // unless a test gives its own.
    CEleccionEquipoRed(CNet* red, std::vector<uint16_t> equipos) : m_pRed(red), m_aEquipos(std::move(equipos)) {}
    void PonerReloj(uint32_t (*reloj)(), void (*pausa)()) { m_pReloj = reloj; m_pPausa = pausa; }

    // Asks about every listed team in turn; a team's button is enabled only when the answer
    // grants it. False when the session was lost (the teams not yet asked stay disabled).
    bool ComprobarEquipos();
    // Claims a team: 915 when granted; a refusal clears the choice, tells the user and asks about
    // all the teams again; no answer to five claims, or the session lost, tells the user too.
    int OnElegir(uint16_t equipo);

    bool Habilitado(size_t i) const { return i < m_aHabilitados.size() && m_aHabilitados[i]; }
    uint16_t Elegido() const { return m_nElegido; }
    const std::string& Etiqueta() const { return m_sEtiqueta; }

private:
    // Waits for an answer of `tipo` about `equipo`, sending the request again every `repeticion`
    // ms while nothing waits, at most `envios` times or `limite` ms.
    EResultado Esperar(uint32_t tipo, uint16_t equipo, uint32_t repeticion, int envios, uint32_t limite);
    bool Enviar(uint32_t tipo, uint16_t equipo);
    uint32_t Ahora() const;
    void Pausa() const;

    CNet* m_pRed;
    std::vector<uint16_t> m_aEquipos;
    std::vector<bool> m_aHabilitados;
    uint16_t m_nElegido = 0;
    std::string m_sEtiqueta;
    bool m_bPerdida = false;
    uint32_t (*m_pReloj)() = nullptr;
    void (*m_pPausa)() = nullptr;
};
