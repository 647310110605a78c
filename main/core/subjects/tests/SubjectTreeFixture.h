#pragma once

#include "main/core/subjects/tree/SubjectTree.h"

#include "SubjectFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace subjects::testing {

// Sandbox subject folders and the hooks that record what a tree over them shows.
class SubjectTreeFixture : public ::testing::Test {
protected:
    RecordingHooks recorded;
    SubjectSettings settings = sandboxSettings();
    QString installed = settings.installedSubjectsDir;

    // A tree over the sandbox, built, drawing its random values from random.
    std::unique_ptr<SubjectTree> builtTree(platform::RandomSource random)
    {
        auto tree = std::make_unique<SubjectTree>(SubjectContext(settings, recorded.hooks()), std::move(random));
        tree->build();
        return tree;
    }
};

}  // namespace subjects::testing
