{ inserted before the first line }
// 示例单元: 由代码模型写出
// second header line
unit WriterSample;                                                              // 单元标题

interface

uses
  SysUtils,Classes;

const
  cMaxCount=10;//上限                                                           
  // shown in captions
  cTitle='标题';                                                                

type
  TCount=Integer;                                                               

type
  TShape=class;
  TSquare=class;

  TShape=class(TObject)
  private
    FWidth: Integer;                         //宽度
    // kept apart from Width
    FHeight: Integer;
  protected
    function Kind: string; virtual; abstract;
  public
    constructor Create;
    function Area: Integer; virtual;
    procedure Scale(AFactor:Integer); overload;
    procedure Scale(AFactor:Double); overload;
    property Surface: Integer read Area;
  published
    // 宽度, 以点计
    property Width: Integer read FWidth write FWidth;
  end;

  TSquare=class(TShape)
  private
  protected
    function Kind: string; override;
  public
  published
  end;

var
  gTotal:Integer=0;//累计                                                       
  gLast:TShape;                                                                 

procedure ResetTotals(var ATotal:Integer; AStart:Integer=0);

function SumOf(const A:Integer; B:Integer): Integer;

implementation

uses
  Math;

const
  cHidden=7;                                                                    

{
********************************* ResetTotals **********************************
}
procedure ResetTotals(var ATotal:Integer; AStart:Integer=0);
// sets a total back to its start
begin
  ATotal := AStart;
end;

{
*********************************** Internal ***********************************
}
procedure Internal;
begin
  gTotal := cHidden + Floor(1.5);
end;

{
************************************ SumOf *************************************
}
function SumOf(const A:Integer; B:Integer): Integer;
begin
  Result := A + B;
end;

type
  THelper=class;

  THelper=class(TObject)
  private
  protected
  public
    class function Twice(AValue:Integer): Integer;
  published
  end;

{
*********************************** THelper ************************************
}

class function THelper.Twice(AValue:Integer): Integer;
begin
  Result := AValue * 2;
end;

{
************************************ TShape ************************************
}

constructor TShape.Create;
begin
  inherited Create;
  FWidth := THelper.Twice(1);
  FHeight := 1;
end;

function TShape.Area: Integer;// width times height
begin
  Result := FWidth * FHeight;
end;

procedure TShape.Scale(AFactor:Integer);
begin
  FWidth := Round(FWidth * AFactor);
end;

procedure TShape.Scale(AFactor:Double);
begin
  FWidth := Round(FWidth * AFactor);
end;

{
*********************************** TSquare ************************************
}

function TSquare.Kind: string;
begin
  Result := 'square';
end;

initialization
  gTotal := cMaxCount;
  Internal;

finalization
  gLast := nil;

  gTotal := 0;
  gTotal := gTotal + 1;                                                         // last snippet line
end.
