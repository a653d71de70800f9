/*
 * Lets content templates hold queries: a maker, installed in ModelOfContentBuilder, creates a node
 * for each query element. The node reads the attributes into a new ModelOfQuery and keeps it, and
 * the query's child elements are read afterwards from that kept query.
 */
#include "query/ContentQuery.h"

#include "formula/ModelOfContentBuilder.h"
#include "query/ModelOfQuery.h"

namespace framework {

namespace {

class ContentQueryNode : public ModelOfContentQuery {
public:
    using ModelOfContentQuery::ModelOfContentQuery;

    // The query's own attributes; a name that an open scope already has fails the node.
    com::Success* readAttributes(ModelOfContext* context) override
    {
        auto* query = com::autorelease(new ModelOfQuery(source(), 3, false));
        if (query->readAttributes(context) != &com::Success::succeeded)
            return &com::Success::failed;
        auto* builder = dynamic_cast<ModelOfContentBuilder*>(context);
        // Tested before setQuery, so a conflicting query never becomes the node's own. A context
        // that is no ModelOfContentBuilder gives a null builder and skips the test.
        if (builder && builder->findScope(query->scopeName(), query->scopeNaturalName()))
            return error("Query name conflicts with an existing scope");
        setQuery(query, query, query->object());
        return &com::Success::succeeded;
    }

    com::Success* readChildren(ModelOfContentBuilder&) override
    {
        query()->readElements();
        return &com::Success::succeeded;
    }
};

class ContentQueryMaker : public ModelOfContentQueryMaker {
public:
    ModelOfContentQuery* makeQuery(FrameworkSource* source) override { return new ContentQueryNode(source); }
};

ContentQueryMaker maker;

}  // namespace

void installContentQueries() { ModelOfContentBuilder::setQueryMaker(&maker); }

void removeContentQueries() { ModelOfContentBuilder::setQueryMaker(nullptr); }

}  // namespace framework
