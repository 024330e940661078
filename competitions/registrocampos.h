// One list of a record's fields for both directions: a record names its fields once, in order, to
// a CCamposRegistro, and the writer puts them into a stream or the reader takes them out of one
// (through the OrThrow forms, inside IntentarRegistro), so that the two cannot drift apart.
#pragma once
#include <cstddef>
#include <cstdint>

#include "competitions/desempateliga.h"
#include "competitions/registrolistas.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/flujo.h"

class CCamposRegistro {
public:
    virtual ~CCamposRegistro() = default;

    // A 16-bit value.
    virtual void Campo(uint16_t& v) = 0;
    // A fixed table of them, in order.
    template <std::size_t N>
    void Campo(uint16_t (&tabla)[N])
    {
        for (uint16_t& v : tabla)
            Campo(v);
    }
    virtual void Fecha(CNXDate& d) = 0;
    // A flag kept as a byte: 1 when set; read, any other byte clears it.
    virtual void Bandera(bool& b) = 0;
    virtual void Partido(CPartido& p) = 0;
    // How far a first division's settlement has gone (RegistroListas::EscribirCierre).
    virtual void Cierre(bool& decidido, int32_t& etapa) = 0;
    // A deciding match: its flag byte, the match when present, its date.
    virtual void Desempate(CDesempateLiga& d) = 0;
};

class CEscrituraRegistro final : public CCamposRegistro {
public:
    explicit CEscrituraRegistro(CNXOutputStream& f) : m_f(f) {}

    using CCamposRegistro::Campo;
    void Campo(uint16_t& v) override { m_f.WriteOrThrow(v); }
    void Fecha(CNXDate& d) override { d.Escribir(m_f); }
    void Bandera(bool& b) override { m_f.WriteOrThrow(static_cast<uint8_t>(b ? 1 : 0)); }
    void Partido(CPartido& p) override { p.Guardar(m_f); }
    void Cierre(bool& decidido, int32_t& etapa) override { RegistroListas::EscribirCierre(m_f, decidido, etapa); }
    void Desempate(CDesempateLiga& d) override
    {
        if (!m_f.IsOpen())
            throw 1;
        d.Escribir(m_f);
    }

private:
    CNXOutputStream& m_f;
};

class CLecturaRegistro final : public CCamposRegistro {
public:
    explicit CLecturaRegistro(CNXInputStream& f) : m_f(f) {}

    using CCamposRegistro::Campo;
    void Campo(uint16_t& v) override { m_f.ReadOrThrow(v); }
    void Fecha(CNXDate& d) override { d.Leer(m_f); }
    void Bandera(bool& b) override
    {
        uint8_t byte = 0;
        m_f.ReadOrThrow(byte);
        b = byte == 1;
    }
    void Partido(CPartido& p) override { p.Cargar(m_f); }
    void Cierre(bool& decidido, int32_t& etapa) override { RegistroListas::LeerCierre(m_f, decidido, etapa); }
    void Desempate(CDesempateLiga& d) override { d.Leer(m_f); }

private:
    CNXInputStream& m_f;
};
