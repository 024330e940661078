// CVTDABase, the base of every online data class, and CVTDAClase, the class functions every class shares (factory, name, per-thread shared instance).
#pragma once
#include <cstdint>
#include <new>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

class CCanalMensajes;
class CVTDADB;
class CVTDABase;
class CNXNetFileWrite;

// A class's factory: with true the thread's shared instance (null when none),
// with false a new object. A class is named by its factory.
using FabricaVTDA = CVTDABase* (*)(bool compartida);

// Message kinds.
enum ETipoMensajeVTDA : int32_t { kVTDADatos = 1, kVTDAJugadorEntra = 2, kVTDAJugadorSale = 3 };

class CVTDABase {
public:
    explicit CVTDABase(uint32_t categoria) : m_nCategoria(categoria) {}
    CVTDABase(const CVTDABase&) = default;
    CVTDABase& operator=(const CVTDABase&) = default;
    virtual ~CVTDABase() = default;

    void Destruir() { delete this; }
    // The class name; the same text object for every object of a class.
    const char* GetNombre() const { return GetNombreClase(); }
    virtual uint32_t GetClave() const = 0;
    virtual int32_t GetTipoMensaje() const { return kVTDADatos; }
    // The key of the instance of `clase` related to this object's `clave`
    // (0 every key), false when none is related.
    virtual bool ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida);
    virtual bool ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida);
    // A text for reports; the buffer holds at least 256 bytes.
    virtual char* GetDescripcion(char* buffer);
    virtual void SetClave(uint32_t clave) = 0;
    // The body from a received message; the base reads it with LeerDatos.
    virtual bool Leer(CNXNetFileWrite& flujo);
    virtual bool LeerDatos(CNXInputStream& flujo) = 0;
    bool Escribir(CNXOutputStream& flujo) { return EscribirDatos(flujo); }
    virtual bool EscribirDatos(CNXOutputStream& flujo) = 0;
    virtual bool EstaListo() { return true; }
    virtual const char* GetNombreClase() const = 0;
    virtual FabricaVTDA GetFabrica() const = 0;
    virtual void AdquirirInstancia() {}
    virtual void LiberarInstancia() {}
    virtual CVTDABase* GetInstancia() const = 0;
    virtual int32_t GetNumReferencias() const = 0;

    bool MismaClase(const CVTDABase& otro) const { return GetNombre() == otro.GetNombre(); }
    void CopiarBase(const CVTDABase& otro) { CVTDABase::operator=(otro); }

    uint32_t m_nCategoria;
    CCanalMensajes* m_pCanal = nullptr;
    CVTDADB* m_pBD = nullptr;
    uint32_t m_nIdPeer = 0;
    bool m_bValido = true;
};

// Classes without a key answer 0 and ignore a key given.
class CVTDASinClave : public CVTDABase {
public:
    using CVTDABase::CVTDABase;
    uint32_t GetClave() const override { return 0; }
    void SetClave(uint32_t) override {}
};

// Classes with a key.
class CVTDAConClave : public CVTDABase {
public:
    using CVTDABase::CVTDABase;
    uint32_t GetClave() const override { return m_nClave; }
    void SetClave(uint32_t clave) override { m_nClave = clave; }
    uint32_t m_nClave = 0;
};

// The class functions of class T (which names itself in a static
// `kNombreClase` array and has a default constructor). The shared instance and
// its count are the calling thread's.
template <class T, class Base>
class CVTDAClase : public Base {
public:
    using Base::Base;

    static CVTDABase* Crear(bool compartida)
    {
        if (compartida)
            return Compartida().m_pInstancia;
        return NuevoObjeto<T>();
    }
    const char* GetNombreClase() const override { return T::kNombreClase; }
    FabricaVTDA GetFabrica() const override { return &CVTDAClase::Crear; }
    void AdquirirInstancia() override
    {
        SCompartida& c = Compartida();
        if (c.m_nReferencias > 0) {
            ++c.m_nReferencias;
            return;
        }
        c.m_pInstancia = Crear(false);
        c.m_nReferencias = 1;
    }
    void LiberarInstancia() override
    {
        SCompartida& c = Compartida();
        if (c.m_nReferencias <= 0)
            return;
        if (--c.m_nReferencias == 0) {
            c.m_pInstancia->Destruir();
            c.m_pInstancia = nullptr;
        }
    }
    CVTDABase* GetInstancia() const override { return Compartida().m_pInstancia; }
    int32_t GetNumReferencias() const override { return Compartida().m_nReferencias; }

private:
    struct SCompartida {
        CVTDABase* m_pInstancia = nullptr;
        int32_t m_nReferencias = 0;
    };
    static SCompartida& Compartida()
    {
        thread_local SCompartida c;
        return c;
    }
};

// The members an online data class declares in the same words as most: its name (`kNombreClase`),
// its constructor in category `categoria` and its body's two directions, which its source defines.
#define KLB_CLASE_VTDA(Nombre, categoria)           \
    static constexpr char kNombreClase[] = #Nombre; \
    Nombre() : CVTDAClase(categoria) {}             \
    bool LeerDatos(CNXInputStream& f) override;     \
    bool EscribirDatos(CNXOutputStream& f) override

// The same for a class whose body is empty: nothing is read or written.
#define KLB_CLASE_VTDA_VACIA(Nombre, categoria)                    \
    static constexpr char kNombreClase[] = #Nombre;                \
    Nombre() : CVTDAClase(categoria) {}                            \
    bool LeerDatos(CNXInputStream&) override { return true; }      \
    bool EscribirDatos(CNXOutputStream&) override { return true; }

// The factory of class T (its class functions' Crear).
template <class T>
FabricaVTDA FabricaDe()
{
    return &T::Crear;
}

// The thread's current online class (record streamers that stream differently
// inside an online message ask it).
FabricaVTDA SetClaseOnlineActual(FabricaVTDA clase);
FabricaVTDA GetClaseOnlineActual();
inline bool Iguales(FabricaVTDA a, FabricaVTDA b)
{
    return a == b;
}
