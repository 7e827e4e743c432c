// glTF models: a generated file read back whole (tree, names, transforms, UVs, texture,
// materials), damaged files refused without a crash, and the library's fallback reports.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/model/GltfReader.h"
#include "engine/model/GltfWriter.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// A root with one turned, offset child drawing a textured triangle, and a see-through material.
ModelData SmallModel() {
    // Nodes are numbered in the order they are added: Body 0, Flap 1, Pivot 2. The tests use these
    // indices, so a new node belongs at the end.
    ModelData d;
    // The image is wider than high and has a single odd pixel, so swapped sides or flipped rows
    // show after reading back.
    Image image(4, 2, Color(0.2f, 0.4f, 0.6f, 1));
    image.SetPixel(0, 0, Color(1, 0, 0, 1));  // bottom left, where uv (0, 0) samples
    d.images.push_back(image);
    // The last field is the index of the image, with -1 for none. Metallic 0.25 and roughness 0.75
    // differ, so mixing them up would be noticed.
    d.materials.push_back({"paint", Color(0.5f, 0.6f, 0.7f, 1), 0.25f, 0.75f, false, false, 0});
    d.materials.push_back({"glass", Color(0.2f, 0.3f, 0.4f, 0.5f), 0, 0.1f, true, true, -1});
    const int root = d.AddNode("Body");
    const int child = d.AddNode("Flap", root, Vec3(1.5f, -0.25f, 2));
    d.nodes[static_cast<size_t>(child)].rotation = Euler(10, 20, 30);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
    // One green value differs from white; with all white vertices, lost colours would go unseen.
    mesh->colors = {{1, 1, 1, 1}, {1, 0.5f, 1, 1}, {1, 1, 1, 1}};
    // In the order 0, 2, 1 the face points to +y, in agreement with the normals.
    mesh->triangles = {0, 2, 1};
    d.nodes[static_cast<size_t>(child)].primitives.push_back({mesh, 0});
    // Both nodes point to the same mesh and differ only in the material index, so the writer meets
    // one mesh with two materials.
    d.nodes[static_cast<size_t>(root)].primitives.push_back({mesh, 1});
    d.AddNode("Pivot", child, Vec3(0, 0, -1));
    return d;
}

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

}  // namespace

TEST(ModelLoader, GeneratedFileReadsBackWhole) {
    const ModelData src = SmallModel();
    const std::vector<uint8_t> bytes = GltfWriter::Write(src);
    // The next check reads the first four bytes, so an empty result has to stop the test here.
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "glTF");
    auto read = GltfReader::Read(bytes, "small");
    ASSERT_TRUE(read);

    ASSERT_EQ(read->roots, std::vector<int>{0});
    // The checks below index the nodes directly, so a wrong count must end the test before they
    // run.
    ASSERT_EQ(read->nodes.size(), 3u);
    const ModelNode& flap = read->nodes[1];
    EXPECT_EQ(read->nodes[0].name, "Body");
    EXPECT_EQ(flap.name, "Flap");
    EXPECT_EQ(read->nodes[0].children, std::vector<int>{1});
    EXPECT_EQ(flap.children, std::vector<int>{2});
    EXPECT_EQ(read->nodes[2].name, "Pivot");
    ExpectNear(flap.position, Vec3(1.5f, -0.25f, 2));
    // The pitch of 10 is well inside 90 degrees, so the angles come back as they were given and
    // can be compared one by one.
    ExpectNear(EulerAngles(flap.rotation), Vec3(10, 20, 30));

    ASSERT_EQ(flap.primitives.size(), 1u);
    const Mesh& m = *flap.primitives[0].mesh;
    ASSERT_EQ(m.vertices.size(), 3u);
    ExpectNear(m.vertices[1], Vec3(1, 0, 0));
    EXPECT_EQ(m.uv[2], Vec2(0, 1));
    // The file uses mirrored axes, so the index order matters: what mirroring does to the facing
    // has to be undone by the time the mesh is read.
    EXPECT_EQ(m.triangles, (std::vector<uint32_t>{0, 2, 1}));
    ExpectNear(m.normals[0], Vec3(0, 1, 0));
    EXPECT_NEAR(m.colors[1].g, 0.5f, 1e-5f);

    ASSERT_EQ(read->materials.size(), 2u);
    EXPECT_EQ(read->materials[0].image, 0);
    EXPECT_FLOAT_EQ(read->materials[0].roughness, 0.75f);
    EXPECT_TRUE(read->materials[1].blend);
    ASSERT_EQ(read->images.size(), 1u);
    const Image& img = read->images[0];
    ASSERT_EQ(img.width(), 4);
    // Red must still be at the bottom left; rows flipped once too often would put it at (0, 1).
    EXPECT_EQ(img.GetPixel(0, 0), Color(1, 0, 0, 1));
    // A colour stored in eight bits moves by up to about 0.002, so an exact comparison would be
    // too strict.
    EXPECT_NEAR(img.GetPixel(3, 1).b, 0.6f, 0.01f);
}

TEST(ModelLoader, FileIsStoredInTheStandardRightHandedAxes) {
    // A point to the engine's right (+x) is on the model's left in the file (-x), and the
    // triangle keeps facing the same way once the mirror is undone.
    ModelData d;
    const int n = d.AddNode("N", -1, Vec3(2, 0, 0));
    auto mesh = std::make_shared<Mesh>();
    // The mesh has no normals, so the reader has to supply them. The order 0, 1, 2 faces +y.
    mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    mesh->triangles = {0, 1, 2};
    d.nodes[0].primitives.push_back({mesh, -1});
    (void)n;
    const auto bytes = GltfWriter::Write(d);
    // The JSON part of a binary glTF file is plain text, so a search through all the bytes finds
    // it.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("\"translation\":[-2.0,0.0,0.0]"), std::string::npos);
    auto read = GltfReader::Read(bytes, "axes");
    ASSERT_TRUE(read);
    const Mesh& m = *read->nodes[0].primitives[0].mesh;
    // The cross product of two edges, taken in index order, gives the side the triangle faces. A
    // mirror without a matching change of order would make y negative.
    const Vec3 face = Cross(m.vertices[m.triangles[1]] - m.vertices[m.triangles[0]], m.vertices[m.triangles[2]] - m.vertices[m.triangles[0]]);
    EXPECT_GT(face.y, 0);
    // With no normals in the file, they are made from the faces.
    ExpectNear(m.normals[0], Vec3(0, 1, 0));
}

TEST(ModelLoader, DamagedFilesAreRefused) {
    const std::vector<uint8_t> good = GltfWriter::Write(SmallModel());
    // The binary chunk's length field, lowered so the buffers end early.
    std::vector<uint8_t> shortBin = good;
    // A binary glTF file starts with a 12-byte header, followed by the JSON chunk's length as four
    // little-endian bytes. They are put together by hand, so the result does not depend on the
    // machine's byte order.
    const uint32_t jsonLength = shortBin[12] | shortBin[13] << 8 | shortBin[14] << 16 | static_cast<uint32_t>(shortBin[15]) << 24;
    // 12 bytes of file header and 8 of chunk header come before the JSON text, so the binary chunk
    // starts at 20 plus the JSON length.
    const size_t binHeader = 20 + jsonLength;
    // Keeps the binary chunk's 8-byte header and the first 16 bytes of its data.
    std::vector<uint8_t> cutBin(good.begin(), good.begin() + static_cast<long>(binHeader + 8 + 16));
    const uint32_t newLength = 16;
    // The chunk length and, below, the total length at byte 8 are rewritten to match the cut. The
    // container is then consistent in itself, and only the JSON still describes more data than
    // there is, so the refusal has to come from checking those ranges.
    std::memcpy(&cutBin[binHeader], &newLength, 4);
    const uint32_t total = static_cast<uint32_t>(cutBin.size());
    std::memcpy(&cutBin[8], &total, 4);
    std::vector<uint8_t> badJson = good;
    // Byte 20 is the first one of the JSON text, so the parser fails at once while all lengths
    // stay right.
    badJson[20] = '!';
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"broken json", badJson},
        {"buffers cut short", cutBin},
    };
    for (const auto& c : cases) {
        // The capture is restarted for each case, so a message from one file cannot count as the
        // reason for another.
        Log::StartCapture();
        EXPECT_FALSE(GltfReader::Read(c.bytes, c.what)) << c.what;
        const auto lines = Log::StopCapture();
        EXPECT_FALSE(lines.empty()) << c.what << " gave no reason";
    }
}

TEST(ModelLoader, LibraryInstantiatesSharesAndReportsFailureOnce) {
    // The library keeps models between calls, so whatever an earlier test loaded is dropped first.
    ModelLibrary::Clear();
    const auto bytes = GltfWriter::Write(SmallModel());
    // The string is built from a begin and an end, which keeps the zero bytes of the binary file.
    Resources::AddMemoryText("models/small.glb", std::string(bytes.begin(), bytes.end()));
    Resources::AddMemoryText("models/broken.glb", "not a model");
    Runtime rt;

    SceneObject& a = rt.CreateObject("A");
    ASSERT_TRUE(ModelLibrary::InstantiateInto(a, "models/small.glb"));
    SceneObject* flap = a.FindPath("Body/Flap");
    ASSERT_NE(flap, nullptr);
    ExpectNear(flap->transform().localPosition(), Vec3(1.5f, -0.25f, 2));
    auto* r = flap->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    const MaterialPtr mat = r->sharedMaterial();
    EXPECT_EQ(mat->shader, "Legacy/Diffuse");
    // The texture name is the model path without its ending, followed by the image's index in the
    // file.
    EXPECT_EQ(mat->mainTexture, "models/small/0");
    // Glossiness is the reverse of roughness: 1 - 0.75 = 0.25. It only happens to equal the
    // metallic value checked next.
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glossiness"), 0.25f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Metallic"), 0.25f);
    // Body uses the glass material, whose blend flag selects the transparent shader.
    EXPECT_EQ(a.FindChild("Body")->GetComponent<MeshRenderer>()->sharedMaterial()->shader, "Transparent/Diffuse");
    ASSERT_NE(TextureRegistry::Find("models/small/0"), nullptr);
    EXPECT_EQ(TextureRegistry::Find("models/small/0")->width(), 4);

    // A second instance shares the meshes and materials.
    SceneObject& b = rt.CreateObject("B");
    ASSERT_TRUE(ModelLibrary::InstantiateInto(b, "models/small.glb"));
    // The pointers are compared, not the contents: equal copies would fail here. A change to the
    // shared mesh therefore shows in both instances.
    EXPECT_EQ(b.FindPath("Body/Flap")->GetComponent<MeshFilter>()->mesh, flap->GetComponent<MeshFilter>()->mesh);
    EXPECT_EQ(b.FindPath("Body/Flap")->GetComponent<MeshRenderer>()->sharedMaterial(), mat);

    Log::StartCapture();
    SceneObject& c = rt.CreateObject("C");
    EXPECT_FALSE(ModelLibrary::InstantiateInto(c, "models/broken.glb"));
    // The second try must fail like the first but without a second message, so that code asking
    // every frame does not flood the log.
    EXPECT_FALSE(ModelLibrary::InstantiateInto(c, "models/broken.glb"));
    // A failed load leaves the object as it was, with no half-built children.
    EXPECT_TRUE(c.children().empty());
    EXPECT_EQ(ModelLibrary::FindPart(a, "Rudder", "small"), nullptr);
    EXPECT_EQ(ModelLibrary::FindPart(a, "Rudder", "small"), nullptr);
    // The part is found two levels down by its name alone, and a hit after two misses is not held
    // back by them.
    EXPECT_EQ(ModelLibrary::FindPart(a, "Pivot", "small"), a.FindPath("Body/Flap/Pivot"));
    const auto lines = Log::StopCapture();
    int broken = 0, rudder = 0;
    for (const auto& l : lines) {
        // find gives a bool here, which adds 1 for each line holding the message.
        broken += l.text.find("models/broken.glb could not be loaded") != std::string::npos;
        rudder += l.text.find("small has no part Rudder") != std::string::npos;
    }
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(rudder, 1);

    ModelLibrary::Clear();
    // The textures made for the model leave the registry together with it, so their names cannot
    // be used after a Clear.
    EXPECT_EQ(TextureRegistry::Find("models/small/0"), nullptr);
    // The in-memory files are static as well and would otherwise still be found by later tests.
    Resources::ClearMemory();
}
