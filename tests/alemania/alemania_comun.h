// Shared pieces of the German season-end, cup and super-cup tests: a game with Germany played, the
// German clubs as hand-made teams, a small second division that stands in for the real one, a
// European cup that records its entrants, the factory entries the tests install, and the helpers
// that write results and play dates.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../comun/jugar_liga.h"
#include "../comun/prueba_liga_pais.h"
#include "clubes_alemanes.h"
#include "competitions/alemania/bundes1.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/fabrica.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lectorbinario.h"

class CPrimeraAbierta : public CBundes1 {
public:
    using CBundes1::Desempate;
    using CBundes1::m_aEquipos;
    using CBundes1::m_aFechas;
    using CBundes1::m_aOrden;
    using CBundes1::m_aPartidos;
    using CBundes1::m_anCampeones;
    using CBundes1::m_anDescendidos;
    using CBundes1::m_anSupercopa;
    using CBundes1::m_anUEFA;
    using CBundes1::m_bDecidida;
    using CBundes1::m_nCampeon;
    using CBundes1::m_nSubcampeon;
};

// The second division's default clubs (the cup's list B) and further German clubs.
inline const std::vector<uint16_t>& SegundaAlemana()
{
    static const std::vector<uint16_t> v = {402, 416, 418, 419, 423, 427, 428, 430, 434,
                                            435, 436, 437, 438, 442, 451, 452, 465, 466};
    return v;
}
inline const std::vector<uint16_t>& OtrosAlemanes()
{
    static const std::vector<uint16_t> v = {407, 414, 424, 425, 431, 432, 433, 439, 440, 441, 443, 444, 445, 446,
                                            447, 448, 449, 450, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462};
    return v;
}

// A second division that stands in for the real one in the exchange: 18 clubs, its three promoted
// clubs set by the test; its first pass reads the first division's relegated clubs, its second
// pass puts them in place of the promoted ones.
class CSegundaPrueba : public CBundesBase {
public:
    CSegundaPrueba() : CBundesBase(1013)
    {
        Reiniciar(0);
        PonerEquipos(static_cast<int>(SegundaAlemana().size()), SegundaAlemana().data());
    }
    struct CTraspaso {
        uint16_t m_anDescendidos[3] = {};
    };
    uint16_t m_anAscendidos[3] = {};
    std::vector<std::string>* m_pRegistro = nullptr;

    void GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override
    {
        a = m_anAscendidos[0];
        b = m_anAscendidos[1];
        c = m_anAscendidos[2];
    }
    bool CambioTemporada(int32_t, bool primera, void** pp) override
    {
        if (m_pRegistro)
            m_pRegistro->push_back(primera ? "1013:1" : "1013:2");
        CListaCompeticiones* lista = Entorno::Competiciones();
        auto* primeraDiv = dynamic_cast<CLigaBase*>(lista ? lista->Buscar(1012) : nullptr);
        if (primera) {
            if (!primeraDiv)
                return false;
            auto* t = new CTraspaso();
            primeraDiv->GetDescendidosLiga(t->m_anDescendidos[0], t->m_anDescendidos[1], t->m_anDescendidos[2]);
            *pp = t;
            return true;
        }
        std::unique_ptr<CTraspaso> t(static_cast<CTraspaso*>(*pp));
        *pp = nullptr;
        if (!t)
            return false;
        std::vector<uint16_t> nuevo;
        for (int k = 2; k >= 0; --k)
            if (t->m_anDescendidos[k])
                nuevo.push_back(t->m_anDescendidos[k]);
        for (int i = 0; i < m_nNumEquipos; ++i) {
            const uint16_t x = m_aEquipos[i];
            if (!EnLista(x, m_anAscendidos, 3))
                nuevo.push_back(x);
        }
        m_anAscendidos[0] = m_anAscendidos[1] = m_anAscendidos[2] = 0;
        return PonerEquipos(static_cast<int>(nuevo.size()), nuevo.data());
    }
    bool TerminadaEn(const CNXDate&) override { return true; }
    bool TemporadaTerminada() override { return true; }
    bool ObjetivoAceptable(uint32_t) override { return true; }
    const CDescriptorCompeticion& GetDescriptor() const override
    {
        static const CDescriptorCompeticion d = {8, 16, 2, 1, 0, 1};
        return d;
    }
    const char* GetTextoNombre() override { return "SEGUNDA"; }
    const char* GetTextoNivelObjetivo(int) override { return nullptr; }
    const char* GetTextoNivel(int) override { return nullptr; }
    // The stand-in keeps no record of its own.
    bool Guardar(CNXOutputStream&) override { return false; }
    bool Cargar(CNXInputStream&) override { return false; }

protected:
    void CamposPropios(CEscrituraCompeticion) const override {}
    void CamposPropios(CLecturaCompeticion) override {}
    const char* Etiqueta() const override { return "BUNDES2"; }
    const char* Prefijo() const override { return "FRAN2"; }
    CBundesBase* CrearVacia() const override { return new CSegundaPrueba(); }
};

class PruebaAlemania : public PruebaClubesAlemanes {
protected:
    void SetUp() override
    {
        PruebaClubesAlemanes::SetUp();
        Clubes(CBundes1::kEquiposDefecto, SegundaAlemana(), OtrosAlemanes());
        for (int32_t id : {1012, 1013, 3005, 4004, 5000, 5001, 5002})
            m_creadores.push_back({id, FabricaCompeticiones::SetCreador(id, nullptr)});
        for (const auto& c : m_creadores)
            FabricaCompeticiones::SetCreador(c.first, c.second);
    }
    void TearDown() override
    {
        PruebaClubesAlemanes::TearDown();
        for (const auto& c : m_creadores)
            FabricaCompeticiones::SetCreador(c.first, c.second);
    }
    // Installs a creator for an id for this test (the table is restored afterwards).
    void Creador(int32_t id, FabricaCompeticiones::FnCrear fn) { FabricaCompeticiones::SetCreador(id, fn); }

    std::vector<std::pair<int32_t, FabricaCompeticiones::FnCrear>> m_creadores;
};

// Every match: the club earlier in `orden` wins 1-0, so the final table is that order.
template <class Liga>
void JugarPorOrden(Liga& liga, const std::vector<uint16_t>& orden)
{
    JugarLiga(liga, [&](uint16_t h, uint16_t v) {
        const auto ih = std::find(orden.begin(), orden.end(), h), iv = std::find(orden.begin(), orden.end(), v);
        return ih < iv ? std::make_pair(1, 0) : std::make_pair(0, 1);
    });
}
