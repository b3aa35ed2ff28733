/*
 * Submits a mesh with its material and world matrix to the render list, copying the material on
 * request.
 */
#include "platform/render/MeshRenderer.h"

#include <string>

#include "platform/render/Mesh.h"
#include "platform/render/RenderList.h"
#include "platform/ui/FieldPanel.h"

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

void MeshRenderer::CollectInto(RenderList& list) const {
    static const Material plain;
    // Runs before mesh is read, so the callback may still replace it.
    if (beforeCollect)
        beforeCollect();
    list.AddMesh(mesh, sharedMaterial ? *sharedMaterial : plain, transform().localToWorldMatrix());
}

void MeshRenderer::Inspect(FieldPanel& inspector) {
    inspector.Note("triangles", std::to_string(mesh ? mesh->indices.size() / 3 : 0));
    inspector.Note("material", ownsMaterial_ ? "own copy" : "shared");
    if (!sharedMaterial)
        return;
    // Without an own copy, these edits show on the other renderers that share the material.
    inspector.Color("colour", sharedMaterial->color);
    inspector.Float("outline width", sharedMaterial->outlineWidth);
    inspector.Color("outline colour", sharedMaterial->outlineColor);
    for (const auto& [name, value] : sharedMaterial->floats()) {
        float edited = value;
        // The name already exists, so SetFloat assigns in place and the loop's iterators stay
        // valid.
        if (inspector.Float(name.c_str(), edited))
            sharedMaterial->SetFloat(name, edited);
    }
}
