// The shop: orders, purchases with game currency, lucky gifts and the rebate.
#include "app/network/socket/proto/ProtoModules.h"

namespace lumora {
namespace {

// An order's status is separate from the code of the reply, so a reply about an order can still
// describe a failed payment. Status is an integer in shopping_get_order but a boolean in
// shopping_test_pay_goods. The latter has no uid and its tags start at 1, so orderId is what names
// the purchase. Amounts are text in yuan, unlike payCount in DataDayStatement, which is an integer
// in fen: "6" here corresponds to 600 there. Items sit at tag 1 in most of these replies, but at
// tag 2 in shopping_get_luck_award, after the reward id. A rebate's buffTimes counts only until
// buffTimestamp.
constexpr std::string_view kClient = R"(shopping_get_order 20401 {
  request {
    uid 0 : integer
    orderId 1 : string
  }
  response {
    .Order {
      .Item {
        id 0 : integer
        count 1 : integer
      }
      status 0 : integer # 1 is success
      orderId 1 : string
      goodsId 2 : integer
      items 3 : *Item
      vipItems 4 : *Item
      errMsg 5 : string
      firstItems 6 : *Item # first-purchase bonus
      payname 7 : string
      errcode 8 : string # the payment provider's, when it gave one
      amount 9 : string # in yuan, as text
    }
    code 0 : integer
    order 1 : Order
  }
}

shopping_buy_goods 20402 {
  request {
    uid 0 : integer
    goodsId 1 : integer
  }
  response {
    .Item {
      id 0 : integer
      count 1 : integer
    }
    code 0 : integer
    items 1 : *Item
  }
}

# For tests of payment: reports an order's outcome.
shopping_test_pay_goods 20403 {
  request {
    orderId 1 : string
    payname 2 : string
    status 3 : boolean # the order succeeded
    resMsg 4 : string
    amount 5 : string # in yuan, as text
  }
  response {
    code 0 : integer
  }
}

shopping_get_pay_record 20404 {
  request {
    uid 0 : integer
  }
  response {
    .Shop {
      id 0 : integer # goods id
      count 1 : integer # times bought
      lastPayTime 2 : integer
    }
    code 0 : integer
    shops 1 : *Shop
  }
}

shopping_get_luck_award 20405 {
  request {
    uid 0 : integer
    goodsId 1 : integer
  }
  response {
    .Item {
      id 0 : integer
      count 1 : integer
    }
    code 0 : integer
    id 1 : integer # reward id
    items 2 : *Item
  }
}

shopping_get_luck_count 20406 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    count 1 : integer
  }
}

shopping_get_free_package_award 20407 {
  request {
    uid 0 : integer
  }
  response {
    .Item {
      id 0 : integer
      count 1 : integer
    }
    code 0 : integer
    items 1 : *Item
  }
}

shopping_rebate_get_info 20408 {
  request {
    uid 0 : integer
  }
  response {
    code 0 : integer
    hallMallTips 1 : string # badge of the shop entry in the hall
    mallTips 2 : string # badges of the gold and diamond tabs
    payTips 3 : string # badge of the purchase dialog
    payConfirmTips 4 : string # icon setting of the purchase-success view
    buffTimes 5 : integer # bonus rate
    buffTimestamp 6 : integer # the bonus holds until then
  }
}
)";

}  // namespace

// The empty second member means the shop has no pushes of its own; a purchase's result comes in
// the response to a request.
const ProtoModule& shop_proto() {
  static const ProtoModule module{std::string(kClient), {}};
  return module;
}

}  // namespace lumora
